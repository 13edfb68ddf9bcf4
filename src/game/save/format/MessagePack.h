#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Bytes or JSON that do not hold the save record that was asked for.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Appends MessagePack values to a buffer, integers and headers in their smallest form.
class MessagePackWriter {
public:
    MessagePackWriter() { _bytes.reserve(RoomForACareer); }

    void WriteNil();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteArrayHeader(std::size_t count);
    void WriteMapHeader(std::size_t count);

    std::string Take() { return std::move(_bytes); }

private:
    // Growing step by step takes longer than the encoding itself, and pages that stay unused cost nothing.
    static constexpr std::size_t RoomForACareer = 256 * 1024;

    std::string _bytes;
};

// Takes MessagePack values from the front of a document, which it does not trust.
// Every operation throws SaveFormatError when the next value is not of its kind.
class MessagePackReader {
public:
    // The deepest save tree has eleven levels; the rest is room for fields of later versions.
    static constexpr int MaxDepth = 64;

    explicit MessagePackReader(std::string_view bytes) : _rest(bytes) {}

    // Consumes the next value if it is nil.
    bool TryReadNil();
    bool ReadBool();
    std::int64_t ReadInteger();
    // Any form of number.
    double ReadDouble();
    std::string_view ReadString();
    // The counts are known to fit into the bytes that are left.
    std::size_t ReadArrayHeader();
    std::size_t ReadMapHeader();
    // Passes over one value of any kind, with all that it contains.
    void Skip() { Skip(0); }

private:
    void Skip(int depth);
    std::uint8_t Peek() const;
    std::uint8_t TakeByte();
    std::string_view Take(std::uint64_t count);
    std::uint64_t TakeBigEndian(std::size_t size);
    std::size_t CheckCount(std::uint64_t count, std::size_t valuesEach) const;

    std::string_view _rest;
};
