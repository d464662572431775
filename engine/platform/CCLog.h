#ifndef ENGINE_PLATFORM_CCLOG_H
#define ENGINE_PLATFORM_CCLOG_H

namespace engine {

// Longest message CCLog writes, terminating zero included.
const int kMaxLogLen = 16 * 1024;

// Writes "Engine: " and the formatted message as a line of the process's log at the debug level
// (Foundation/Log.h): the engine's and the game's tracing.
void CCLog(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// A line at the error level: something the player meets as a fault (a file that cannot be read, a
// page or dialog that cannot be made).
void CCLogError(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// A line at the warning level: input refused or left out that the game goes on without.
void CCLogWarning(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// A line at the notice level, the log's own: what a person running the game wants to know.
void CCLogNotice(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// The game's progress (a page entered, a login, a purchase): the info level.
void CCLogInfo(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine

#endif
