/*
 * Encodes values as MessagePack and decodes them again, one value per call. The writer appends to
 * its own buffer, mostly through the library's packer. The reader keeps only a view of the bytes
 * not yet consumed: each read looks at the code byte, picks the form and takes the payload from
 * the front. All consumption passes through TakeByte and Take, whose checks turn a document that
 * is cut short into a SaveFormatError.
 */
#include "game/save/format/MessagePack.h"

#include <bit>
#include <limits>

#include <fmt/format.h>
#include <msgpack/pack.hpp>

namespace {

// The first bytes of the forms. Those of one family follow each other, doubling in size.
enum Code : std::uint8_t {
    MaxFixInt = 0x7f,
    FixMap = 0x80,
    FixArray = 0x90,
    FixStr = 0xa0,
    // Also the border between forms: a string, array or map code below it carries its length in
    // its own low bits, while one above it is followed by a separate length.
    Nil = 0xc0,
    False = 0xc2,
    True = 0xc3,
    Bin8 = 0xc4,
    Bin32 = 0xc6,
    Ext8 = 0xc7,
    Ext32 = 0xc9,
    Float32 = 0xca,
    Float64 = 0xcb,
    UInt8 = 0xcc,
    UInt64 = 0xcf,
    Int8 = 0xd0,
    Int64 = 0xd3,
    FixExt1 = 0xd4,
    FixExt16 = 0xd8,
    Str8 = 0xd9,
    Str32 = 0xdb,
    Array16 = 0xdc,
    Array32 = 0xdd,
    Map16 = 0xde,
    Map32 = 0xdf,
    MinNegativeFixInt = 0xe0,
};

bool Within(std::uint8_t code, int first, int last) {
    return code >= first && code <= last;
}

// 1 for the first form of a family, then 2, 4, 8 and 16.
std::size_t SizeInFamily(std::uint8_t code, Code first) {
    // Int64 is 0xd3 and Int8 is 0xd0, so the difference of 3 gives 1 << 3 = 8 bytes.
    return std::size_t{1} << (code - first);
}

bool IsString(std::uint8_t code) {
    return Within(code, FixStr, Nil - 1) || Within(code, Str8, Str32);
}

bool IsArray(std::uint8_t code) {
    return Within(code, FixArray, FixStr - 1) || Within(code, Array16, Array32);
}

bool IsMap(std::uint8_t code) {
    return Within(code, FixMap, FixArray - 1) || Within(code, Map16, Map32);
}

[[noreturn]] void Unexpected(std::uint8_t code, const char* expected) {
    throw SaveFormatError(fmt::format("expected {} but found the code {:#04x}", expected, code));
}

// Lets the library's packer append to a string.
struct Sink {
    std::string& bytes;

    void write(const char* data, std::size_t size) {
        if (size == 1)
            bytes.push_back(*data);
        else
            bytes.append(data, size);
    }
};

// Sink has to stay the first base: it must be constructed before the packer that receives a
// pointer to it. A Packer has no buffer of its own, so a temporary one for each write is enough.
struct Packer : Sink, msgpack::packer<Sink> {
    explicit Packer(std::string& bytes) : Sink{bytes}, msgpack::packer<Sink>(static_cast<Sink*>(this)) {}
};

// The library would write the number 3.0 as an integer, so the two float forms are made here.
template <class Bits>
void AppendFloat(std::string& bytes, Code code, Bits bits) {
    bytes.push_back(static_cast<char>(code));
    // Goes from the highest byte to the lowest, as MessagePack is big-endian. For 32 bits the
    // shifts are 24, 16, 8 and 0, so 1.0f (0x3f800000) becomes ca 3f 80 00 00.
    for (int shift = std::numeric_limits<Bits>::digits - 8; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>(bits >> shift));
}

}  // namespace

void MessagePackWriter::WriteNil() {
    Packer(_bytes).pack_nil();
}

void MessagePackWriter::WriteBool(bool value) {
    _bytes.push_back(static_cast<char>(value ? True : False));
}

void MessagePackWriter::WriteInteger(std::int64_t value) {
    // The packer picks the form by value and uses the unsigned ones for positive numbers: 200
    // becomes cc c8. ReadInteger therefore has to accept both families.
    Packer(_bytes).pack_int64(value);
}

void MessagePackWriter::WriteFloat(float value) {
    AppendFloat(_bytes, Float32, std::bit_cast<std::uint32_t>(value));
}

void MessagePackWriter::WriteDouble(double value) {
    AppendFloat(_bytes, Float64, std::bit_cast<std::uint64_t>(value));
}

void MessagePackWriter::WriteString(std::string_view text) {
    Packer(_bytes).pack_str(static_cast<std::uint32_t>(text.size()));
    _bytes.append(text);
}

void MessagePackWriter::WriteArrayHeader(std::size_t count) {
    Packer(_bytes).pack_array(static_cast<std::uint32_t>(count));
}

void MessagePackWriter::WriteMapHeader(std::size_t count) {
    Packer(_bytes).pack_map(static_cast<std::uint32_t>(count));
}

bool MessagePackReader::TryReadNil() {
    // Peeks first, so that a value other than nil stays in place for the read that follows. At the
    // end of the document this throws and does not return false.
    if (Peek() != Nil) return false;
    TakeByte();
    return true;
}

bool MessagePackReader::ReadBool() {
    const std::uint8_t code = TakeByte();
    if (code != True && code != False) Unexpected(code, "true or false");
    return code == True;
}

std::int64_t MessagePackReader::ReadInteger() {
    const std::uint8_t code = TakeByte();
    // These codes are the number itself. The signed cast leaves 0x00 to 0x7f as they are and turns
    // 0xe0 to 0xff into -32 to -1.
    if (code <= MaxFixInt || code >= MinNegativeFixInt) return static_cast<std::int8_t>(code);
    if (Within(code, UInt8, UInt64)) {
        const std::uint64_t value = TakeBigEndian(SizeInFamily(code, UInt8));
        if (value > std::numeric_limits<std::int64_t>::max()) throw SaveFormatError("an integer is too large");
        return static_cast<std::int64_t>(value);
    }
    if (!Within(code, Int8, Int64)) Unexpected(code, "an integer");
    const std::size_t size = SizeInFamily(code, Int8);
    const std::size_t unusedBits = 64 - 8 * size;
    // Moves the sign bit to the top and shifts back, which copies it into the unused bits. For the
    // Int8 byte 0xfe, unusedBits is 56 and the result is -2 instead of 254.
    return static_cast<std::int64_t>(TakeBigEndian(size) << unusedBits) >> unusedBits;
}

double MessagePackReader::ReadDouble() {
    switch (Peek()) {
        case Float32: TakeByte(); return std::bit_cast<float>(static_cast<std::uint32_t>(TakeBigEndian(4)));
        case Float64: TakeByte(); return std::bit_cast<double>(TakeBigEndian(8));
        // Handled here because ReadInteger refuses values above the signed 64-bit maximum, which a
        // double can hold approximately.
        case UInt64: TakeByte(); return static_cast<double>(TakeBigEndian(8));
        default: return static_cast<double>(ReadInteger());
    }
}

std::string_view MessagePackReader::ReadString() {
    const std::uint8_t code = TakeByte();
    if (!IsString(code)) Unexpected(code, "a string");
    // The short form has its length in the code: 0xa5 means 5 bytes. The result is a view into the
    // document and must not outlive its bytes.
    return Take(code < Nil ? code - FixStr : TakeBigEndian(SizeInFamily(code, Str8)));
}

std::size_t MessagePackReader::ReadArrayHeader() {
    const std::uint8_t code = TakeByte();
    if (!IsArray(code)) Unexpected(code, "an array");
    // The separate count starts at two bytes, not one, hence the factor: 2 for Array16 and 4 for
    // Array32.
    return CheckCount(code < Nil ? code - FixArray : TakeBigEndian(2 * SizeInFamily(code, Array16)), 1);
}

std::size_t MessagePackReader::ReadMapHeader() {
    const std::uint8_t code = TakeByte();
    if (!IsMap(code)) Unexpected(code, "a map");
    // Each entry needs at least two bytes, one for its key and one for its value.
    return CheckCount(code < Nil ? code - FixMap : TakeBigEndian(2 * SizeInFamily(code, Map16)), 2);
}

// Only a skipped value can nest without bound: the depth of all others is that of their record types.
void MessagePackReader::Skip(int depth) {
    const std::uint8_t code = Peek();
    if (IsArray(code) || IsMap(code)) {
        // Bounds the recursion. The outermost value has depth 0, so 64 containers may nest and the
        // next one throws.
        if (depth >= MaxDepth) throw SaveFormatError("values are nested too deeply");
        // A map's keys and values are skipped alike, so a map of 3 entries is 6 values.
        for (std::size_t left = IsArray(code) ? ReadArrayHeader() : 2 * ReadMapHeader(); left > 0; --left)
            Skip(depth + 1);
    } else if (IsString(code)) {
        ReadString();
    } else if (code == Nil || code == False || code == True) {
        TakeByte();
    } else if (Within(code, Bin8, Bin32)) {
        Take(TakeBigEndian(SizeInFamily(TakeByte(), Bin8)));
    } else if (Within(code, Ext8, Ext32)) {
        Take(TakeBigEndian(SizeInFamily(TakeByte(), Ext8)) + 1);  // the type byte is not counted
    } else if (Within(code, FixExt1, FixExt16)) {
        Take(SizeInFamily(TakeByte(), FixExt1) + 1);
    } else {
        // What remains is a number. The one unassigned code, 0xc1, also ends up here and is
        // refused by ReadInteger.
        ReadDouble();
    }
}

std::uint8_t MessagePackReader::Peek() const {
    if (_rest.empty()) throw SaveFormatError("the document ends too early");
    return static_cast<std::uint8_t>(_rest.front());
}

std::uint8_t MessagePackReader::TakeByte() {
    const std::uint8_t byte = Peek();
    _rest.remove_prefix(1);
    return byte;
}

std::string_view MessagePackReader::Take(std::uint64_t count) {
    const std::string_view taken = _rest.substr(0, CheckCount(count, 1));
    _rest.remove_prefix(taken.size());
    return taken;
}

std::uint64_t MessagePackReader::TakeBigEndian(std::size_t size) {
    std::uint64_t value = 0;
    // Without the cast, a byte of 0x80 or more could be sign-extended where char is signed and
    // overwrite the higher bits. The bytes 01 2c give 1 << 8 | 0x2c = 300.
    for (const char byte : Take(size)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

// Every value takes at least a byte, so a count beyond the bytes left is refused before anything is allocated for it.
std::size_t MessagePackReader::CheckCount(std::uint64_t count, std::size_t valuesEach) const {
    // The product cannot overflow: a doubled count comes from a map header and has at most 32
    // bits.
    if (count * valuesEach > _rest.size()) throw SaveFormatError("the document ends too early");
    return count;
}
