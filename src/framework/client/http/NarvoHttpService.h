#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"
#include "engine/Task.h"
#include "framework/core/Singleton.h"

namespace Narvo {

// Posts JSON to the web services in a signed envelope. Every request ends in exactly one reply or failure value.
class NarvoHttpService : public NarvoSingleton<NarvoHttpService> {
public:
    using ReplyCallback = std::function<void(const engine::Json& reply)>;

    struct Error {
        static constexpr int UNKNOWN = -1;
        static constexpr int SUCC = 0;
    };

    static const std::string& SIGN_KEY();
    // The MD5 digest of the text followed by the key, in hexadecimal.
    static std::string Sign(std::string_view text);

    // The {"json", "sign"} envelope. A failure gives {"state": -1, "message": ...}.
    void Request(const std::string& url, const std::string& jsonString, ReplyCallback callback);
    // These add "package_name" to the caller's data where it is missing.
    void Request(const std::string& url, engine::Json& requestData, ReplyCallback callback);
    void Request(const std::string& url, engine::OrderedMap<std::string, engine::Json>& requestData,
                 ReplyCallback callback);
    engine::Task<engine::Json> AsyncRequest(const std::string& url, engine::Json& requestData);
    // Throws unless the response is a JSON object.
    static engine::Json GetResponseData(const std::string& url, const std::string& response);

    // The {"Data", "Sign"} envelope. A failure gives {"State": -1, "Message": ...}; JSON that is no object gives null.
    void RequestAsync(const std::string& url, const std::string& jsonString,
                      engine::CompletionSource<engine::Json> tcs);
    // Does not block, despite its name.
    engine::Task<engine::Json> SyncRequest(const std::string& url, const std::string& param);
};

}  // namespace Narvo
