#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/Signal.h"

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view ToString(LogType type);

// The one log. Any thread may write; sinks are called on the writer's thread, one line at a time.
namespace Log {

using Sink = Listener<LogType, const std::string&>;

void Write(LogType type, const std::string& message);

// A line that also counts as a failure: a caught exception, a missing resource, a missing text.
void Failure(const std::string& message, LogType type = LogType::Error);
void Exception(const std::exception& error);
void Exception(std::exception_ptr error);
int FailureCount();

void AddSink(Sink sink);
void RemoveSink(const Sink& sink);

// What is copied to standard error; nothing, unless asked.
enum class Echo { Nothing, Failures, Everything };
void SetEcho(Echo echo);
Echo GetEcho();

inline void Info(const std::string& message) {
    Write(LogType::Log, message);
}
inline void Warning(const std::string& message) {
    Write(LogType::Warning, message);
}
inline void Error(const std::string& message) {
    Write(LogType::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}
template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

// Runs `work`; what it throws is logged as a failure. Returns whether it came through.
template <class Work>
bool Guard(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Exception(error);
        return false;
    }
}

}  // namespace Log
}  // namespace engine
