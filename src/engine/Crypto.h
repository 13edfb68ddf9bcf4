#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Digests, the DES cipher and Base64. Everything here is stateless and safe on any thread.
namespace engine::Crypto {

// A key of the wrong size, or cipher bytes that don't decipher.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Md5(std::string_view data);
std::string Sha1(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha1(std::string_view key, std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);

// DES in CBC mode with PKCS#7 padding. The key and the vector have 8 bytes each.
std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv);

std::string ToBase64(std::string_view data);
// Skips white space; throws std::invalid_argument for anything else that is not padded Base64.
std::string FromBase64(std::string_view text);

}  // namespace engine::Crypto
