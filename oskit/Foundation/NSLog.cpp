#include "Foundation/NSLog.h"

#include "Foundation/Log.h"

void NSLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    Log::writeFormatted(LogLevel::Info, format, args);
    va_end(args);
}
