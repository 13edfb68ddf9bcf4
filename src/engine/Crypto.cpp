/*
 * Wraps OpenSSL's digests, keyed digests, DES cipher and Base64 coder in functions that take and
 * return whole byte strings. The public functions choose an algorithm or a direction and pass it
 * to Digest, Hmac or Des, which size the output first and turn a zero result from OpenSSL into an
 * Error. In, Out and Length adapt strings to the pointers and int lengths that OpenSSL takes.
 * Malformed Base64 is the exception: it throws std::invalid_argument.
 */
#include "engine/Crypto.h"

#include <algorithm>
#include <climits>
#include <memory>

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace engine::Crypto {
namespace {

constexpr std::size_t DesBlockSize = 8;

const unsigned char* In(std::string_view bytes) {
    // OpenSSL reads a null key as "keep the previous one", so empty input still needs an address.
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

// The string must already have its full size, since OpenSSL writes into the buffer and cannot grow
// it.
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    // Half of INT_MAX leaves room for output that is longer than the input: Base64 makes 4
    // characters of 3 bytes and DES adds up to a block, and those sizes must fit an int too.
    if (bytes.size() > INT_MAX / 2) throw Error("The input is too long");
    return static_cast<int>(bytes.size());
}

std::string Digest(const EVP_MD* algorithm, std::string_view data) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!EVP_Digest(In(data), data.size(), Out(digest), nullptr, algorithm, nullptr)) {
        throw Error("The digest is not available");
    }
    return digest;
}

std::string Hmac(const EVP_MD* algorithm, std::string_view key, std::string_view data) {
    std::string digest(EVP_MD_get_size(algorithm), '\0');
    if (!HMAC(algorithm, In(key), Length(key), In(data), data.size(), Out(digest), nullptr)) {
        throw Error("The keyed digest is not available");
    }
    return digest;
}

std::string Des(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
    if (key.size() != DesBlockSize || iv.size() != DesBlockSize) {
        throw Error("A DES key and its vector must have 8 bytes each");
    }
    // OpenSSL 3 keeps single DES in its legacy provider. Triple DES with one key three times gives the same bytes.
    const std::string tripleKey = std::string(key).append(key).append(key);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_des_ede3_cbc(), nullptr, In(tripleKey), In(iv), encrypt)) {
        throw Error("The DES cipher is not available");
    }

    // Padding adds 1 to 8 bytes, so 16 bytes of plain text become 24. Deciphering gives fewer
    // bytes than it takes, and the resize below cuts the rest.
    std::string output(input.size() + DesBlockSize, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The update may hold back a last block, which the final call writes right behind the body.
    // When deciphering, the final call also checks the padding and fails if it is malformed or the
    // input is not whole blocks.
    if (!EVP_CipherUpdate(context.get(), Out(output), &bodySize, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + bodySize, &tailSize)) {
        throw Error("The data is damaged or the key is wrong");
    }
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

std::string Md5(std::string_view data) {
    return Digest(EVP_md5(), data);
}

std::string Sha1(std::string_view data) {
    return Digest(EVP_sha1(), data);
}

std::string Sha256(std::string_view data) {
    return Digest(EVP_sha256(), data);
}

std::string HmacSha1(std::string_view key, std::string_view data) {
    return Hmac(EVP_sha1(), key, data);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    return Hmac(EVP_sha256(), key, data);
}

std::string DesEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    return Des(plain, key, iv, true);
}

std::string DesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    return Des(cipher, key, iv, false);
}

std::string ToBase64(std::string_view data) {
    // Each group of 3 bytes, the last one rounded up, becomes 4 characters: 4 bytes give (4 + 2) /
    // 3 * 4 = 8. The extra character holds the null that EVP_EncodeBlock appends but does not
    // count, so the resize drops it.
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(data), Length(data)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // Without any '=' the search gives npos, which the minimum turns into the end of the text and
    // so into a padding of 0.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    const bool wellPadded =
        digits.size() % 4 == 0 && padding <= 2 && digits.find_first_not_of('=', paddingStart) == std::string::npos;

    // EVP_DecodeBlock counts 3 bytes for every 4 digits, padding included. "QQ==" gives 3 bytes,
    // and the resize below takes off one for each '=', which leaves "A".
    std::string data(digits.size() / 4 * 3, '\0');
    if (!wellPadded || EVP_DecodeBlock(Out(data), In(digits), Length(digits)) != static_cast<int>(data.size())) {
        throw std::invalid_argument("The text is not valid Base64");
    }
    data.resize(data.size() - padding);
    return data;
}

}  // namespace engine::Crypto
