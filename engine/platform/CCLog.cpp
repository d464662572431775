#include "platform/CCLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "Foundation/Log.h"

namespace engine {

void CCLog(const char* pszFormat, ...) {
    if (!Log::enabled(LogLevel::Info)) return;
    char szBuf[kMaxLogLen + 1] = {0};
    va_list ap;
    va_start(ap, pszFormat);
    vsnprintf(szBuf, kMaxLogLen, pszFormat, ap);
    va_end(ap);
    Log::write(LogLevel::Info, std::string("Engine: ") + szBuf);
}

}  // namespace engine
