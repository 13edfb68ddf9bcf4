#pragma once

#include <exception>
#include <functional>
#include <source_location>
#include <string>

namespace Narvo::Core {

enum class ELogLevel { Error, Exception, Warning, Info, Debug };

// The core library's levelled logger, for any thread. Every message passes through one replaceable sink. A helper that
// logs on its caller's behalf passes that caller's location on.
class Log {
public:
    using Location = std::source_location;
    using Sink = std::function<void(ELogLevel level, const std::string& text, const Location& where)>;

    // Writes to standard output until it is replaced.
    static Sink LogWithLevel;

    static void Debug(const std::string& text, const Location& where = Location::current());
    static void Info(const std::string& text, const Location& where = Location::current());
    static void Warning(const std::string& text, const Location& where = Location::current());
    static void Error(const std::string& text, const Location& where = Location::current());
    static void Exception(const std::exception& error, const Location& where = Location::current());
    static void Exception(const std::string& text, const std::exception& error,
                          const Location& where = Location::current());

    // Appends "[time][level][file:line]" and returns the builder's whole text.
    static std::string AppendLogPrefix(std::string& builder, ELogLevel level, const Location& where);
};

// An exception's kind and message.
std::string Describe(const std::exception& error);
// What stands in for a stack trace, which a C++ exception does not carry: its type.
std::string TraceOf(const std::exception& error);

}  // namespace Narvo::Core
