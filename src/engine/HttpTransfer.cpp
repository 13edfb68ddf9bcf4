/*
 * Sets up one libcurl handle from a request and gathers the reply. The constructor checks the
 * address, the method and the header lines, and throws before anything is sent. While the transfer
 * runs, libcurl calls OnHeaderLine and OnBodyBytes; Finish then takes the outcome and completes
 * the response for TakeResponse. The handle keeps pointers to this object, its body and its header
 * list, so the object must stay in place until the transfer is over.
 */
#include "engine/HttpTransfer.h"

#include <stdexcept>

#include <arpa/inet.h>

#include "engine/Strings.h"

namespace engine {
namespace {

std::string UrlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return "";
    std::string copy = Strings::ToLower(text);
    curl_free(text);
    return copy;
}

// The shift by 24 leaves the first of the four numbers, so any IPv4 host that begins with 127
// counts. libcurl gives an IPv6 host in its brackets.
bool IsLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == 127;
    return host == "localhost" || host == "[::1]";
}

// A line break could start another header line, and a zero byte would cut the text short as a C
// string. The length 3 is given because that zero byte would otherwise end the set itself.
bool IsOneLine(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : _request(std::move(request)) {
    if (_request.Timeout.count() <= 0) throw std::invalid_argument("The time-out must be positive");
    // Initialised once, even when several threads arrive together; later transfers reuse the
    // result.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started == CURLE_OK) _easy.reset(curl_easy_init());
    if (!_easy) throw std::runtime_error("The HTTP library could not be started");

    SetAddress();
    SetContent();
    curl_easy_setopt(Handle(), CURLOPT_TIMEOUT_MS, static_cast<long>(_request.Timeout.count()));
    // Keeps libcurl from using signals for its time-outs, which do not mix with several threads.
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Neither a slow name look-up nor a server waiting on an idle connection may hold up the end of the program.
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(Handle(), CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(Handle(), CURLOPT_HEADERFUNCTION, OnHeaderLine);
    curl_easy_setopt(Handle(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, OnBodyBytes);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
}

void HttpTransfer::SetAddress() {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    const bool parsed =
        IsOneLine(_request.Url) && curl_url_set(url.get(), CURLUPART_URL, _request.Url.c_str(), 0) == CURLUE_OK;
    const std::string scheme = parsed ? UrlPart(url.get(), CURLUPART_SCHEME) : "";
    if (scheme != "http" && scheme != "https") throw std::invalid_argument("The address is not an http or https one");

    curl_easy_setopt(Handle(), CURLOPT_URL, _request.Url.c_str());
    if (IsLoopback(UrlPart(url.get(), CURLUPART_HOST))) curl_easy_setopt(Handle(), CURLOPT_PROXY, "");
    curl_easy_setopt(Handle(), CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(Handle(), CURLOPT_SSL_VERIFYHOST, 2L);

    // A redirected POST would arrive as a GET, so only a GET follows; and never from https down to http.
    curl_easy_setopt(Handle(), CURLOPT_FOLLOWLOCATION, _request.Method == "GET" ? 1L : 0L);
    curl_easy_setopt(Handle(), CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(Handle(), CURLOPT_REDIR_PROTOCOLS_STR, scheme == "https" ? "https" : "http,https");
}

void HttpTransfer::SetContent() {
    const std::string& method = _request.Method;
    if (method.empty() || method.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos) {
        throw std::invalid_argument("The request's method is not valid");
    }
    if (method == "HEAD") {
        curl_easy_setopt(Handle(), CURLOPT_NOBODY, 1L);
    } else if (method != "GET") {
        // The post fields make this a POST inside libcurl; the custom request replaces only the
        // word sent, so a PUT carries its body the same way.
        curl_easy_setopt(Handle(), CURLOPT_CUSTOMREQUEST, method.c_str());
        // Without the size libcurl would measure the body as a C string and stop at a zero byte.
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
        curl_easy_setopt(Handle(), CURLOPT_POSTFIELDS, _request.Body.data());
    }

    for (const std::string& line : _request.Headers) AddHeaderLine(line);
    // A header without a value keeps libcurl from sending its own.
    AddHeaderLine(_request.ContentType ? "Content-Type: " + *_request.ContentType : "Content-Type:");
    // Otherwise libcurl may hold back a large body until the server agrees to take it.
    AddHeaderLine("Expect:");
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, _headers.get());
}

void HttpTransfer::AddHeaderLine(const std::string& line) {
    const std::size_t colon = line.find(':');
    // "X-Id: 7" passes; ": 7" has no name and "X-Id" has no colon.
    if (colon == 0 || colon == std::string::npos || !IsOneLine(line)) {
        throw std::invalid_argument("A header line is not valid");
    }
    curl_slist* head = curl_slist_append(_headers.get(), line.c_str());
    if (!head) throw std::bad_alloc();
    // Appending to an existing list returns the same head, and resetting to the pointer already
    // held would free the list.
    if (!_headers) _headers.reset(head);
}

std::size_t HttpTransfer::OnHeaderLine(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& headers = static_cast<HttpTransfer*>(transfer)->_response.Headers;
    const std::string_view line(data, size);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // those of a redirect
    } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
        headers.emplace_back(line.substr(0, colon), Strings::Trim(line.substr(colon + 1)));
    }
    return size;
}

std::size_t HttpTransfer::OnBodyBytes(char* data, std::size_t, std::size_t size, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    // Ends the transfer with CURLE_WRITE_ERROR, which Finish reports as too large. With a limit of
    // 100 and 90 bytes held, 10 more fit and 11 do not.
    if (self._response.Body.size() + size > self._request.MaxReplySize) return CURL_WRITEFUNC_ERROR;
    self._response.Body.append(data, size);
    return size;
}

bool HttpTransfer::WasSent() const {
    long requestSize = 0;
    curl_off_t bodySent = 0;
    curl_easy_getinfo(Handle(), CURLINFO_REQUEST_SIZE, &requestSize);
    curl_easy_getinfo(Handle(), CURLINFO_SIZE_UPLOAD_T, &bodySent);
    // With an empty body the headers alone decide; of a 1000-byte body, 400 uploaded bytes are not
    // enough.
    return requestSize > 0 && bodySent >= std::ssize(_request.Body);
}

void HttpTransfer::Finish(CURLcode outcome) {
    if (outcome != CURLE_OK) {
        // Replaces whatever part of the reply had come in, so a failure never carries half a body.
        _response = {.Error = outcome == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(outcome),
                     .RequestSent = WasSent()};
        return;
    }
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    _response.Status = static_cast<int>(status);
}

}  // namespace engine
