#pragma once

#include <stdexcept>
#include <string>

#include "engine/Log.h"

// A save that cannot be read.
class NetworkException : public std::runtime_error {
public:
    explicit NetworkException(const std::string& message) : std::runtime_error(message) {
        engine::Log::Info("NetworkException catched");
    }
};
