/*
 * Signs a message by hashing its JSON text followed by the key, and sends text and digest side by
 * side. Opening recomputes the digest from the received text and parses that text only after the
 * two agree.
 */
#include "framework/core/WalletEnvelope.h"

#include <stdexcept>

#include "engine/Json.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/crypto/CodecUtils.h"

namespace Narvo {

namespace {

std::string ToAscii(std::string_view utf8) {
    std::string ascii;
    for (const unsigned char byte : utf8) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        if (!continuesCharacter) {
            ascii += byte < 0x80 ? static_cast<char>(byte) : '?';
        }
    }
    return ascii;
}

std::string Digest(WalletEnvelope::Direction direction, const std::string& text, std::string_view key) {
    const std::string keyed = text + std::string(key);
    return CodecUtils::Hex(CodecUtils::Md5(direction == WalletEnvelope::Direction::Request ? ToAscii(keyed) : keyed));
}

}  // namespace

std::string WalletEnvelope::Seal(Direction direction, const engine::Json& message, std::string_view key) {
    const std::string text = engine::ToJsonText(message);
    // The message travels as a string, not as a nested object, so the receiver hashes the very
    // text that was signed.
    return engine::ToJsonText({{"sign", Digest(direction, text, key)}, {"json", text}});
}

engine::Json WalletEnvelope::Open(Direction direction, std::string_view envelope, std::string_view key) {
    const engine::Json outer = JsonMembers::ParseObject(envelope);
    const std::string text = JsonMembers::Text(outer, "json");
    if (JsonMembers::Text(outer, "sign") != Digest(direction, text, key)) {
        throw std::runtime_error("Check Sign Failed!");
    }
    return JsonMembers::ParseObject(text);
}

}  // namespace Narvo
