#pragma once

#include <exception>

#include "engine/Log.h"
#include "engine/Task.h"

namespace Narvo::Client::SDK {

// The attempt's result; when it fails, the failure is logged and the result is false.
inline engine::Task<bool> FalseOnFailure(engine::Task<bool> attempt) {
    try {
        co_return co_await attempt;
    } catch (const std::exception& error) {
        engine::Log::Exception(error);
        co_return false;
    }
}

}  // namespace Narvo::Client::SDK
