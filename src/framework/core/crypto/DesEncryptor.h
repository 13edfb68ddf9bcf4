#pragma once

#include <string>
#include <string_view>

namespace Narvo {

// DES-CBC with PKCS#7 padding, whose 8-character key text is also its initialization vector. It keeps files from casual
// editing and no more. A bad key or damaged data throws engine::Crypto::Error.
namespace DesEncryptor {

std::string Encrypt(std::string_view input, std::string_view key);
std::string Decrypt(std::string_view input, std::string_view key);
std::string DecryptToString(std::string_view input, std::string_view key);

}  // namespace DesEncryptor

namespace Core {

// A cipher that holds its own key.
class IEncryptor {
public:
    virtual ~IEncryptor() = default;
    virtual std::string Encrypt(std::string_view data) = 0;
    virtual std::string Decrypt(std::string_view data) = 0;
};

// The same DES cipher with a key and a vector of its own, 8 bytes each.
class DesEncryptor : public IEncryptor {
public:
    DesEncryptor(std::string key, std::string iv);

    std::string Encrypt(std::string_view data) override;
    std::string Decrypt(std::string_view data) override;

private:
    std::string _key;
    std::string _iv;
};

}  // namespace Core
}  // namespace Narvo
