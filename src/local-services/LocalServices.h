#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "local-services/LoopbackServer.h"
#include "local-services/WalletService.h"

// The web services that the game talks to in play, run inside its own process so that it needs no server: the time,
// the wallet, and look-ups and collectors that know nothing and keep nothing.
class LocalServices {
public:
    static constexpr const char* WalletFile = "wallet.db";

    // When the settings name no host: starts the services on the open data folder, with a signing key made for this
    // run, and points the settings at them. Gives null otherwise, and when they cannot start, which is logged.
    // Keep the result for as long as the game runs.
    static std::unique_ptr<LocalServices> StartUnlessHosted();

    LocalServices(const std::filesystem::path& folder, std::string signKey, int openingBalance);

    const std::string& Url() const { return _server.Url(); }
    // Where the wallet is kept that this start found damaged and replaced, if it did.
    std::optional<std::filesystem::path> DamagedWallet() const { return _wallet.DamagedFile(); }

private:
    WalletService _wallet;
    LoopbackServer _server;
};
