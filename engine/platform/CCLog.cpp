#include "platform/CCLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "Foundation/Log.h"

namespace engine {

namespace {

bool isRulerMark(char c) { return c == '=' || c == '-' || c == '!'; }

// The tracing texts' rulers read as words: a run of three or more '=', '-' or '!' becomes ": "
// between words ("http response code=====0" reads "http response code: 0") and goes at either
// end ("pull serverList is fail-----").
std::string withoutRulers(const std::string& text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        size_t end = at;
        while (end < text.size() && text[end] == text[at]) ++end;
        if (isRulerMark(text[at]) && end - at >= 3) {
            while (end < text.size() && (text[end] == ',' || text[end] == ' ')) ++end;
            if (!out.empty() && end < text.size()) out += ": ";
        } else {
            out.append(text, at, end - at);
        }
        at = end;
    }
    return out;
}

void writeAt(LogLevel level, const char* prefix, const char* format, va_list args) {
    if (!Log::enabled(level)) return;
    char text[kMaxLogLen + 1] = {0};
    vsnprintf(text, kMaxLogLen, format, args);
    Log::write(level, std::string(prefix) + withoutRulers(text));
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

void CCLogInfo(const char* pszFormat, ...) {
    va_list ap;
    va_start(ap, pszFormat);
    writeAt(LogLevel::Info, "", pszFormat, ap);
    va_end(ap);
}

}  // namespace engine
