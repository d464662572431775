#include "Foundation/Log.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const char* const kNames[] = {"error", "warning", "notice", "info", "debug"};

LogLevel levelFromEnvironment() {
    LogLevel level = LogLevel::Notice;
    const char* text = std::getenv(Log::kEnvironment);
    if (text && !Log::parseLevel(text, level))
        std::fprintf(stderr, "%s: %s=%s is none of %s; the log tells notices\n", program_invocation_short_name,
                     Log::kEnvironment, text, Log::kLevelNames);
    return level;
}

std::atomic<int>& currentLevel() {
    static std::atomic<int> level{static_cast<int>(levelFromEnvironment())};
    return level;
}

// The log file's descriptor, -1 without one.
std::atomic<int>& fileDescriptor() {
    static std::atomic<int> descriptor{-1};
    return descriptor;
}

std::string timeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long millis =
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[40];
    const size_t length = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::snprintf(stamp + length, sizeof stamp - length, ".%03ld", millis);
    return stamp;
}

}  // namespace

const char Log::kLevelNames[] = "error, warning, notice, info, debug";
const char Log::kEnvironment[] = "CARDCLIENT_LOG_LEVEL";

LogLevel Log::level() { return static_cast<LogLevel>(currentLevel().load()); }

void Log::setLevel(LogLevel level) { currentLevel() = static_cast<int>(level); }

bool Log::parseLevel(const std::string& text, LogLevel& level) {
    for (int i = 0; i < int(sizeof kNames / sizeof *kNames); ++i) {
        if (text != kNames[i]) continue;
        level = static_cast<LogLevel>(i);
        return true;
    }
    return false;
}

bool Log::setFile(const std::string& path) {
    const int descriptor = path.empty() ? -1 : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (!path.empty() && descriptor < 0) return false;
    const int previous = fileDescriptor().exchange(descriptor);
    if (previous >= 0) ::close(previous);
    return true;
}

void Log::write(LogLevel level, const std::string& message) {
    if (!enabled(level)) return;
    const bool newline = !message.empty() && message.back() == '\n';
    char prefix[96];
    std::snprintf(prefix, sizeof prefix, " %s[%d:%ld] %s: ", program_invocation_short_name,
                  static_cast<int>(::getpid()), static_cast<long>(::syscall(SYS_gettid)),
                  kNames[static_cast<int>(level)]);
    // One write per line, so that lines of several threads never mix and none waits in a buffer.
    const std::string line = timeStamp() + prefix + message + (newline ? "" : "\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
    const int file = fileDescriptor().load();
    if (file >= 0 && ::write(file, line.data(), line.size()) < 0) {
        // A log file that can no longer be written to leaves standard error as the log.
    }
}

void Log::writeFormatted(LogLevel level, const char* format, va_list args) {
    if (!enabled(level)) return;
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(&message[0], message.size() + 1, format, args);
    write(level, message);
}

void Log::printf(LogLevel level, const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeFormatted(level, format, args);
    va_end(args);
}
