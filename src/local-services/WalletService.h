#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/JsonFwd.h"
#include "local-services/WalletStore.h"

// The wallet's side of the protocol: it checks a signed request, applies it to the store, and signs the reply,
// refusals too. Any thread may ask.
class WalletService {
public:
    enum class Operation { Sync, Get, Cost, Add };

    // The "state" of a reply.
    enum class State { Done = 0, Refused = 101, NotEnough = 103, AlreadyAdded = 107, Unavailable = 500 };

    static constexpr std::size_t MaxRequestBytes = 16 * 1024;
    // No single operation of the game comes near it.
    static constexpr int MaxCount = 1'000'000;

    // When the store cannot be opened that is logged, and every request is answered with Unavailable.
    WalletService(const std::filesystem::path& file, int openingBalance, std::string signKey);

    std::string Answer(Operation operation, std::string_view body);

    std::optional<std::filesystem::path> DamagedFile() const { return _store ? _store->DamagedFile() : std::nullopt; }

private:
    struct Request;

    Request Read(Operation operation, std::string_view body) const;
    WalletStore::Outcome Apply(Operation operation, const Request& request);
    std::string Reply(State state, std::string_view message, const Request& request,
                      std::optional<int> balance = {}) const;

    std::string _signKey;
    std::optional<WalletStore> _store;
};
