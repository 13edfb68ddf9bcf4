#include "framework/core/crypto/CodecUtils.h"

#include "framework/core/text/Parse.h"

namespace Narvo::Core::CodecUtils {

std::string Hex(std::string_view data) {
    return engine::Strings::ToHex(data);
}

std::string UnHex(std::string_view text) {
    std::string data;
    for (; text.size() >= 2; text.remove_prefix(2)) {
        const std::string_view pair = text.substr(0, 2);
        data += static_cast<char>(Parse::Require(Parse::Whole<std::uint8_t>(pair, 16), pair));
    }
    return data;
}

std::string Base64(std::string_view data) {
    return engine::Crypto::ToBase64(data);
}

std::string Md5String(std::string_view data) {
    return Hex(Md5(data));
}

std::string HmacSha1String(std::string_view key, std::string_view data) {
    return Hex(HmacSha1(key, data));
}

std::string HmacSha256String(std::string_view key, std::string_view data) {
    return Hex(HmacSha256(key, data));
}

}  // namespace Narvo::Core::CodecUtils

namespace Narvo::CodecUtils {

std::string SHA_1(std::string_view data) {
    return engine::Crypto::Sha1(data);
}

std::string SHA_256(std::string_view data) {
    return engine::Crypto::Sha256(data);
}

}  // namespace Narvo::CodecUtils
