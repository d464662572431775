#include "platform/CCLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "Foundation/Log.h"

namespace engine {

namespace {

void writeAt(LogLevel level, const char* prefix, const char* format, va_list args) {
    if (!Log::enabled(level)) return;
    char text[kMaxLogLen + 1] = {0};
    vsnprintf(text, kMaxLogLen, format, args);
    Log::write(level, std::string(prefix) + text);
}

}  // namespace

void CCLog(const char* pszFormat, ...) {
    va_list ap;
    va_start(ap, pszFormat);
    writeAt(LogLevel::Debug, "Engine: ", pszFormat, ap);
    va_end(ap);
}

void CCLogError(const char* pszFormat, ...) {
    va_list ap;
    va_start(ap, pszFormat);
    writeAt(LogLevel::Error, "", pszFormat, ap);
    va_end(ap);
}

void CCLogWarning(const char* pszFormat, ...) {
    va_list ap;
    va_start(ap, pszFormat);
    writeAt(LogLevel::Warning, "", pszFormat, ap);
    va_end(ap);
}

void CCLogNotice(const char* pszFormat, ...) {
    va_list ap;
    va_start(ap, pszFormat);
    writeAt(LogLevel::Notice, "", pszFormat, ap);
    va_end(ap);
}

}  // namespace engine
