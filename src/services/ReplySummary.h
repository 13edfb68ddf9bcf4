#pragma once

#include <string>

#include "engine/JsonFwd.h"

namespace Narvo {

// The code and the message of a sign-in reply, for the log. The rest of such a reply may hold tokens.
std::string SummarizeReply(const engine::Json& reply);
std::string SummarizeReplyText(const std::string& reply);

}  // namespace Narvo
