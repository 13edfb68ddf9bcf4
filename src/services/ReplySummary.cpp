/*
 * Reduces a reply to the few members fit for the log, copying by a fixed list of keys so that no
 * other member gets in.
 */
#include "services/ReplySummary.h"

#include "engine/Json.h"
#include "framework/core/JsonMembers.h"

namespace Narvo {

std::string SummarizeReply(const engine::Json& reply) {
    if (!reply.is_object()) {
        return "null";
    }
    engine::Json summary = engine::Json::object();
    // Each spelling is looked up and written under its own key; one that yields no number is left
    // out.
    for (const char* key : {"Code", "code"}) {
        if (const auto code = JsonMembers::FindInt(reply, key)) {
            summary[key] = *code;
        }
    }
    for (const char* key : {"Msg", "msg", "Message", "message"}) {
        if (const auto message = JsonMembers::FindText(reply, key)) {
            summary[key] = *message;
        }
    }
    return engine::ToJsonText(summary);
}

std::string SummarizeReplyText(const std::string& reply) {
    return SummarizeReply(JsonMembers::ParseOrNull(reply));
}

}  // namespace Narvo
