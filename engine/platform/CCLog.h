#ifndef ENGINE_PLATFORM_CCLOG_H
#define ENGINE_PLATFORM_CCLOG_H

namespace engine {

// Longest message CCLog writes, terminating zero included.
const int kMaxLogLen = 16 * 1024;

// Writes "Engine: " and the formatted message as a line of the process's log at the info level
// (Foundation/Log.h).
void CCLog(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine

#endif
