#pragma once

#include <cstdarg>
#include <string>

// How much the log tells, from the least to the most. A line is written when its level is at or
// below the log's level.
enum class LogLevel { Error, Warning, Notice, Info, Debug };

// The one log of the process, which NSLog and the engine's CCLog write to: one line per message on
// standard error, written at once, as "<date> <time> <program>[<pid>:<thread>] <level>: <message>".
// Its level is Notice (errors, warnings and what a person needs to know) unless the environment's
// CARDCLIENT_LOG_LEVEL or a program's --log-level names another. With a log file (--log-file) every
// line written goes to the file too.
class Log {
public:
    static LogLevel level();
    static void setLevel(LogLevel level);
    // "error", "warning", "notice", "info" or "debug"; false for another text.
    static bool parseLevel(const std::string& text, LogLevel& level);
    static bool enabled(LogLevel level) { return level <= Log::level(); }

    // Appends every later line to the file as well (made readable by its owner only); false, with
    // errno, when it cannot be opened. An empty path stops writing to a file.
    static bool setFile(const std::string& path);

    static void write(LogLevel level, const std::string& message);
    static void writeFormatted(LogLevel level, const char* format, va_list args);
    static void printf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

    // The names --log-level takes, for usage texts.
    static const char kLevelNames[];
    static const char kEnvironment[];
};
