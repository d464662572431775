#include "platform/CCLog.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void CCLog(const char* pszFormat, ...) {
    char szBuf[kMaxLogLen + 1] = {0};
    va_list ap;
    va_start(ap, pszFormat);
    vsnprintf(szBuf, kMaxLogLen, pszFormat, ap);
    va_end(ap);
    printf("Engine: %s\n", szBuf);
}

}  // namespace engine
