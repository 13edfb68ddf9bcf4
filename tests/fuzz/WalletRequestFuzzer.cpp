/*
 * Sends the input to four wallet operations, each time once as it came and once sealed as a
 * request, and opens every reply with the shared key. Nothing here catches an exception, so one
 * that escapes ends the run as a finding.
 */
#include <cstddef>
#include <cstdint>

#include "engine/Json.h"
#include "engine/TemporaryFolder.h"
#include "framework/core/JsonMembers.h"
#include "framework/core/WalletEnvelope.h"
#include "local-services/WalletService.h"

// Whatever arrives, bare or inside a properly signed envelope, the wallet answers with a signed reply.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Narvo::WalletEnvelope;
    constexpr const char* Key = "0123456789abcdef";
    static const engine::TemporaryFolder folder;
    // Both statics live on from input to input. The folder is declared first and is therefore
    // destroyed last, after the wallet whose database lies in it.
    static WalletService wallet(folder.Path() / "wallet.db", 100, Key);

    const std::string bare(reinterpret_cast<const char*>(data), size);
    const std::string sealed =
        WalletEnvelope::Seal(WalletEnvelope::Direction::Request, Narvo::JsonMembers::ParseOrNull(bare), Key);
    using enum WalletService::Operation;
    for (const auto operation : {Sync, Get, Cost, Add}) {
        for (const std::string& body : {bare, sealed})
            WalletEnvelope::Open(WalletEnvelope::Direction::Reply, wallet.Answer(operation, body), Key);
    }
    return 0;
}
