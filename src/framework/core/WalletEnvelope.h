#pragma once

#include <string>
#include <string_view>

#include "engine/JsonFwd.h"

namespace Narvo {

// The signed {"sign", "json"} wrapping of wallet messages, shared by the wallet's client and its local service.
// A request's digest counts every character outside ASCII as "?"; a reply's digest is over the UTF-8 bytes.
class WalletEnvelope {
public:
    enum class Direction { Request, Reply };

    static std::string Seal(Direction direction, const engine::Json& message, std::string_view key);

    // The message inside. Throws std::runtime_error when the envelope is malformed or its signature is wrong.
    static engine::Json Open(Direction direction, std::string_view envelope, std::string_view key);
};

}  // namespace Narvo
