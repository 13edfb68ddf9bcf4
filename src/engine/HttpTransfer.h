#pragma once

#include <memory>
#include <string>

#include <curl/curl.h>

#include "engine/Http.h"

namespace engine {

// One request, set up for libcurl, and the reply as it comes in. Only the transport uses it.
class HttpTransfer {
public:
    // Throws std::invalid_argument for a request that must not be sent.
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* Handle() const { return _easy.get(); }
    void Finish(CURLcode outcome);
    HttpResponse TakeResponse() { return std::move(_response); }

private:
    void SetAddress();
    void SetContent();
    void AddHeaderLine(const std::string& line);
    bool WasSent() const;
    static std::size_t OnHeaderLine(char* data, std::size_t, std::size_t size, void* transfer);
    static std::size_t OnBodyBytes(char* data, std::size_t, std::size_t size, void* transfer);

    HttpRequest _request;
    HttpResponse _response;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{nullptr, curl_easy_cleanup};
};

}  // namespace engine
