/*
 * Turns each log call into one call of the sink, with the level, the text and the caller's
 * location. The default sink puts the prefix before the text and prints both as a line. Exceptions
 * are first flattened into text: type, message and the function that logged them.
 */
#include "framework/core/Log.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include <fmt/format.h>

#include "engine/Clock.h"
#include "engine/TypeName.h"
#include "framework/core/time/DateTime.h"

namespace Narvo::Core {
namespace {

void WriteToConsole(ELogLevel level, const std::string& text, const Log::Location& where) {
    std::string line;
    Log::AppendLogPrefix(line, level, where);
    // Prefix and text are joined first so that they go out in a single call; puts adds the line
    // end.
    std::puts((line + text).c_str());
}

}  // namespace

Log::Sink Log::LogWithLevel = WriteToConsole;

void Log::Debug(const std::string& text, const Location& where) {
    LogWithLevel(ELogLevel::Debug, text, where);
}

void Log::Info(const std::string& text, const Location& where) {
    LogWithLevel(ELogLevel::Info, text, where);
}

void Log::Warning(const std::string& text, const Location& where) {
    LogWithLevel(ELogLevel::Warning, text, where);
}

void Log::Error(const std::string& text, const Location& where) {
    LogWithLevel(ELogLevel::Error, text, where);
}

void Log::Exception(const std::exception& error, const Location& where) {
    Exception("", error, where);
}

void Log::Exception(const std::string& text, const std::exception& error, const Location& where) {
    const auto trace = fmt::format("caught in {}", where.function_name());
    // An empty text adds no leading space, so the line then starts with the exception's type.
    LogWithLevel(ELogLevel::Exception, text + (text.empty() ? "" : " ") + Describe(error) + "\n" + trace, where);
}

std::string Log::AppendLogPrefix(std::string& builder, ELogLevel level, const Location& where) {
    // The level's numeric value is the index, so the names must keep the order of ELogLevel:
    // Warning is 2 and picks the third. A level added without a name here would make at() throw or
    // shift the names.
    constexpr std::array levelNames{"Error", "Exception", "Warning", "Info", "Debug"};
    const auto now = DateTime::LocalFromUnixMs(engine::Clock::UnixMs());
    builder += fmt::format("[{}][{}][{}:{}]", now.ToString("yyyy-MM-dd HH:mm:ss.fff"),
                           levelNames.at(static_cast<std::size_t>(level)),
                           std::filesystem::path(where.file_name()).filename().string(), where.line());
    return builder;
}

std::string Describe(const std::exception& error) {
    return TraceOf(error) + ": " + error.what();
}

std::string TraceOf(const std::exception& error) {
    // On a reference to a polymorphic class, typeid gives the dynamic type, so a
    // std::runtime_error is not reported as std::exception.
    return engine::FullTypeName(typeid(error));
}

}  // namespace Narvo::Core
