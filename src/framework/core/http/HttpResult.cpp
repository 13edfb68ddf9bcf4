#include "framework/core/http/HttpResult.h"

#include <algorithm>
#include <sstream>

#include "engine/Strings.h"
#include "framework/core/text/Charset.h"

namespace Narvo::Core {
namespace {

namespace Strings = engine::Strings;

constexpr int StatusWithoutReply = 500;

bool DescribesContent(std::string_view header) {
    const std::string name = Strings::ToLower(header);
    return name.starts_with("content-") || name == "allow" || name == "expires" || name == "last-modified";
}

// "utf-8" of "text/plain; charset=utf-8"; empty when the type names none.
std::string CharsetOf(std::string_view contentType) {
    constexpr std::string_view key = "charset=";
    for (const std::string& piece : Strings::Split(Strings::ToLower(contentType), ';')) {
        const std::string_view parameter = Strings::Trim(piece);
        if (parameter.starts_with(key)) return Strings::ReplaceAll(std::string(parameter.substr(key.size())), "\"", "");
    }
    return "";
}

}  // namespace

bool HttpResult::IsSuccess() const {
    return StatusCode() >= 200 && StatusCode() <= 299;
}

int HttpResult::StatusCode() const {
    return _httpResponse ? _httpResponse->Status : StatusWithoutReply;
}

const IHttpResult::HeaderMap& HttpResult::Headers() {
    if (_headers) return *_headers;
    HeaderMap& headers = _headers.emplace();
    if (!_httpResponse) return headers;
    for (const auto& [name, value] : _httpResponse->Headers) {
        if (DescribesContent(name)) continue;
        const auto known = std::ranges::find(headers, Strings::ToLower(name),
                                             [](const auto& entry) { return Strings::ToLower(entry.first); });
        (known == headers.end() ? headers[name] : known->second).push_back(value);
    }
    return headers;
}

engine::Task<std::optional<std::string>> HttpResult::ReadAsStringAsync() {
    if (!IsSuccess()) co_return std::nullopt;
    co_return Charset::Decode(_httpResponse->Body, CharsetOf(_httpResponse->Header("Content-Type")));
}

engine::Task<std::optional<std::string>> HttpResult::ReadAsBytesAsync() {
    if (!IsSuccess()) co_return std::nullopt;
    co_return _httpResponse->Body;
}

engine::Task<engine::Json> HttpResult::ReadAsJsonAsync() {
    const auto text = co_await ReadAsStringAsync();
    try {
        if (text) co_return JsonMapping::Parse(*text);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
    co_return engine::Json();
}

engine::Task<std::shared_ptr<std::istream>> HttpResult::ReadAsStreamAsync() {
    if (!IsSuccess()) co_return nullptr;
    co_return std::make_shared<std::istringstream>(_httpResponse->Body);
}

void HttpResult::Dispose() {
    if (_httpResponse) std::string().swap(_httpResponse->Body);
}

}  // namespace Narvo::Core
