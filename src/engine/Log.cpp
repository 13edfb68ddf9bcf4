/*
 * Sends each log line to standard error, if the echo setting asks for it, and to the registered
 * sinks, under one lock so that lines from different threads do not mix. Write and Failure both
 * end in Emit; only Failure, which the Exception functions also use, adds to the failure count.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    // Recursive, so that a sink may itself write a line.
    std::recursive_mutex Lock;
    Signal<LogType, const std::string&> Sinks;
    std::atomic<int> Failures = 0;
    std::atomic<Log::Echo> Echo = Log::Echo::Nothing;
};

// Never destroyed: other statics log from their destructors.
LogState& State() {
    static auto& state = *new LogState;
    return state;
}

void Emit(LogType type, const std::string& message, Log::Echo echoFrom) {
    const std::scoped_lock hold(State().Lock);
    // The order of the Echo values matters: at Failures, a failure passes (1 >= 1) and a plain
    // line does not (1 >= 2). data() can go to %s because ToString returns views of whole
    // literals.
    if (State().Echo >= echoFrom) std::fprintf(stderr, "[%s] %s\n", ToString(type).data(), message.c_str());
    State().Sinks(type, message);
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "";
}

void Log::Write(LogType type, const std::string& message) {
    Emit(type, message, Echo::Everything);
}

void Log::Failure(const std::string& message, LogType type) {
    ++State().Failures;
    Emit(type, message, Echo::Failures);
}

void Log::Exception(const std::exception& error) {
    Failure(std::string("Catch Exception: ") + error.what(), LogType::Exception);
}

void Log::Exception(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Exception(known);
    } catch (...) {
        Failure("Catch Exception: of an unknown type", LogType::Exception);
    }
}

int Log::FailureCount() {
    return State().Failures;
}

void Log::AddSink(Sink sink) {
    const std::scoped_lock hold(State().Lock);
    State().Sinks.Add(std::move(sink));
}

void Log::RemoveSink(const Sink& sink) {
    const std::scoped_lock hold(State().Lock);
    State().Sinks.Remove(sink);
}

void Log::SetEcho(Echo echo) {
    State().Echo = echo;
}

Log::Echo Log::GetEcho() {
    return State().Echo;
}

}  // namespace engine
