/*
 * Joins the codec to the TypedFormatter interface, so that one class serves both formats for a
 * save type. Reading goes through ReadFrom, with a source for the format.
 */
#pragma once

#include "engine/Json.h"
#include "engine/Strings.h"
#include "game/save/format/Codec.h"
#include "game/save/format/GeneratedResolver.h"

// The formatter of any save type. It holds no state.
template <class T>
class Formatter final : public TypedFormatter<T> {
public:
    using Value = T;

    void Serialize(MessagePackWriter& writer, const T& value) const override { SaveCodec::Write(writer, value); }

    std::optional<T> Deserialize(MessagePackReader& reader) const override {
        return ReadFrom(SaveCodec::MessagePackSource{reader});
    }

    std::string ToJson(const T& value) const override { return engine::ToJsonText(SaveCodec::ToJson(value)); }

    std::optional<T> FromJson(std::string_view text) const override {
        // Blank text counts as no value, not as an error.
        if (engine::Strings::Trim(text).empty()) return std::nullopt;
        const auto document = engine::ParseJson(text);
        if (!document) throw SaveFormatError("the text is not JSON");
        return ReadFrom(SaveCodec::JsonSource{*document});
    }

private:
    template <class Source>
    static std::optional<T> ReadFrom(Source source) {
        std::optional<T> value;
        // Reading into an optional makes a nil at the top come back as nullopt instead of as an
        // empty T.
        SaveCodec::Read(source, value);
        return value;
    }
};
