#ifndef FRAME_UTILITIES_TEXTHELPERS_H
#define FRAME_UTILITIES_TEXTHELPERS_H

#include <ctime>
#include <string>
#include <vector>

namespace engine {
class CCString;
}

// A new autoreleased engine string holding the number.
engine::CCString* toCCString(int value);
// Its text, valid until the autorelease pool is drained.
const char* toCString(int value);

// Every separator ends one piece; empty pieces are kept. The separator must not be empty.
std::vector<std::string> splitString(const std::string& text, const std::string& separator);
// -1, 0 or 1 comparing dotted numbers piece by piece; missing pieces count as 0.
int compareVersions(const std::string& a, const std::string& b);
// Local calendar days from the day of t1 to the day of t2.
int daysBetween(time_t t1, time_t t2);
// The MD5 digest in lower-case hexadecimal, in a buffer the next call overwrites.
const char* md5HexDigest(const void* bytes, unsigned length);

#endif
