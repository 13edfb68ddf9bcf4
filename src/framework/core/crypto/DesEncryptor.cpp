#include "framework/core/crypto/DesEncryptor.h"

#include "engine/Crypto.h"
#include "framework/core/text/StringUtils.h"

namespace Narvo {

std::string DesEncryptor::Encrypt(std::string_view input, std::string_view key) {
    return engine::Crypto::DesEncrypt(input, key, key);
}

std::string DesEncryptor::Decrypt(std::string_view input, std::string_view key) {
    return engine::Crypto::DesDecrypt(input, key, key);
}

std::string DesEncryptor::DecryptToString(std::string_view input, std::string_view key) {
    return StringUtils::BytesToString(Decrypt(input, key));
}

namespace Core {

DesEncryptor::DesEncryptor(std::string key, std::string iv) : _key(std::move(key)), _iv(std::move(iv)) {}

std::string DesEncryptor::Encrypt(std::string_view data) {
    return engine::Crypto::DesEncrypt(data, _key, _iv);
}

std::string DesEncryptor::Decrypt(std::string_view data) {
    return engine::Crypto::DesDecrypt(data, _key, _iv);
}

}  // namespace Core
}  // namespace Narvo
