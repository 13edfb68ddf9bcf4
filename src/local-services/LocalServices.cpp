/*
 * Answers the game's web requests inside its own process when the settings name no host.
 * `StartUnlessHosted` makes a signing key, builds the services and then points the settings at
 * their address. The constructor registers the routes: the time routes read the clock, the
 * look-ups and collectors give fixed answers, and the wallet routes pass the body to
 * WalletService. Handlers run on the server's threads, so what they share must allow that.
 */
#include "local-services/LocalServices.h"

#include <fmt/format.h>
#include <httplib.h>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Strings.h"
#include "framework/client/settings/Settings.h"

namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

constexpr const char* JsonType = "application/json";

// Reads the whole body but keeps only its beginning, so that no request can fill the memory.
std::string ReadAtMost(std::size_t limit, const Request& request, const ContentReader& read) {
    std::string body;
    if (request.is_multipart_form_data()) return body;
    read([&](const char* data, std::size_t length) {
        // The body never grows past the limit, so the unsigned subtraction cannot wrap. With a
        // limit of 16,385, two chunks of 10,000 bytes add 10,000 and then 6,385. Later chunks add
        // nothing but are still read.
        body.append(data, std::min(length, limit - body.size()));
        return true;
    });
    return body;
}

void AddTime(httplib::Server& server) {
    server.Get("/time.php", [](const Request&, Response& response) {
        response.set_content(fmt::format(R"({{"now":{}}})", engine::Clock::UnixMs()), JsonType);
    });
    server.Get("/simple_time.php", [](const Request&, Response& response) {
        response.set_content(std::to_string(engine::Clock::UnixMs()), "text/plain");
    });
}

// Without a country in the answer, the game takes the locale's.
void AddLookUps(httplib::Server& server) {
    for (const char* path : {"/account/tick", "/is_chinese_ip.php", "/json/"}) {
        server.Get(path, [](const Request&, Response& response) { response.set_content("{}", JsonType); });
    }
}

void AddCollectors(httplib::Server& server) {
    for (const char* path : {"/api/appevent", "/api/upload.php"}) {
        server.Post(path, [](const Request& request, Response& response, const ContentReader& read) {
            ReadAtMost(0, request, read);
            response.set_content(R"({"state":0})", JsonType);
        });
    }
}

void AddWallet(httplib::Server& server, WalletService& wallet) {
    const auto add = [&](const char* path, WalletService::Operation operation) {
        // The operation is captured by value because it is a parameter that is gone once `add`
        // returns, while the wallet outlives the handler.
        server.Post(path, [&wallet, operation](const Request& request, Response& response, const ContentReader& read) {
            // One byte over the maximum lets the wallet recognise an oversized request: 20,000
            // bytes arrive as 16,385, which is more than 16,384 and is refused as too long.
            const std::string body = ReadAtMost(WalletService::MaxRequestBytes + 1, request, read);
            // Refusals are sent with 200 as well; the outcome is in the "state" of the reply.
            response.status = 200;
            response.set_content(wallet.Answer(operation, body), JsonType);
        });
    };
    add("/diamond/sync", WalletService::Operation::Sync);
    add("/diamond/get", WalletService::Operation::Get);
    add("/diamond/cost", WalletService::Operation::Cost);
    add("/diamond/add", WalletService::Operation::Add);
}

}  // namespace

// The wallet is declared before the server, and that order matters. It exists before the first
// request can arrive, and it is destroyed only after the server has stopped and joined its
// listener.
LocalServices::LocalServices(const std::filesystem::path& folder, std::string signKey, int openingBalance)
    : _wallet(folder / WalletFile, openingBalance, std::move(signKey)), _server([this](httplib::Server& server) {
          AddTime(server);
          AddLookUps(server);
          AddCollectors(server);
          AddWallet(server, _wallet);
      }) {}

std::unique_ptr<LocalServices> LocalServices::StartUnlessHosted() {
    auto& settings = Narvo::Settings::Current();
    if (settings.NamesAHost()) {
        // A host without a key is only logged. The local services stay off and the settings keep
        // their host.
        if (settings.SignKey.empty()) engine::Log::Error("The settings name a host but no signing key");
        return nullptr;
    }

    const std::string signKey = engine::Strings::ToHex(engine::Random::SecureBytes(8));
    std::unique_ptr<LocalServices> services;
    // A career can be played without them, so a machine that allows no sockets still gets its game.
    engine::Log::Guard([&] {
        services =
            std::make_unique<LocalServices>(engine::Application::DataFolder(), signKey, settings.OpeningDiamonds);
        // Runs only once the server is listening, so a failed start leaves the settings as they
        // were. The key is the one given to the wallet, as both sides must sign alike.
        settings.UseLocalServices(services->Url(), signKey);
        engine::Log::Info("The local services listen at " + services->Url());
    });
    return services;
}
