// Makes the resource that Narvo::Environment::LoadResource reads.

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/Crypto.h"
#include "engine/Files.h"
#include "engine/Json.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// When reading yields nothing, empty text is parsed instead, so a missing file ends in the same
// error as one that holds no object.
Json ReadObject(const std::string& path) {
    const auto json = ParseJson(Files::Read(path).value_or(""));
    if (!json || !json->is_object()) throw std::runtime_error(path + " does not hold a JSON object");
    return *json;
}

std::string Encipher(const Json& environment, const std::string& key) {
    // The JSON text becomes a JSON string in its turn, so {"a":1} turns into "{\"a\":1}". A reader
    // has to undo the Base64, decrypt twice and then parse twice.
    const std::string quoted = ToJsonText(Json(ToJsonText(environment)));
    return Crypto::ToBase64(Crypto::DesEncrypt(Crypto::DesEncrypt(quoted, key, key), key, key));
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc != 4) throw std::runtime_error("usage: encipher-environment SETTINGS ENVIRONMENT OUTPUT");
        // Both inputs are read before Write is called, so a missing DesKey, on which `at` throws,
        // leaves an earlier output as it was.
        Files::Write(argv[3], Encipher(ReadObject(argv[2]), ReadObject(argv[1]).at("DesKey")));
        // Whoever plays need not be the one who built.
        fs::permissions(argv[3], fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
