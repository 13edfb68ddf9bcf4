#pragma once

#include <string>
#include <string_view>

#include "engine/Crypto.h"

// Digests as bytes and as lower-case hexadecimal text.
namespace Narvo::Core::CodecUtils {

using engine::Crypto::HmacSha1;
using engine::Crypto::HmacSha256;
using engine::Crypto::Md5;

std::string Hex(std::string_view data);
// Ignores the last digit of an odd number of them; throws FormatError for any other character.
std::string UnHex(std::string_view text);
std::string Base64(std::string_view data);

std::string Md5String(std::string_view data);
std::string HmacSha1String(std::string_view key, std::string_view data);
std::string HmacSha256String(std::string_view key, std::string_view data);

}  // namespace Narvo::Core::CodecUtils

namespace Narvo::CodecUtils {

using Core::CodecUtils::Hex;
using Core::CodecUtils::HmacSha256;
using Core::CodecUtils::Md5;
using Core::CodecUtils::UnHex;

std::string SHA_1(std::string_view data);
std::string SHA_256(std::string_view data);

}  // namespace Narvo::CodecUtils
