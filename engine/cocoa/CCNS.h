#ifndef ENGINE_COCOA_CCNS_H
#define ENGINE_COCOA_CCNS_H

#include <string>
#include <vector>

#include "cocoa/CCGeometry.h"

namespace engine {

typedef std::vector<std::string> strArray;

// Splits "{a,b}" into its two pieces; false (and an empty list) when the text has another shape.
bool splitWithForm(const char* pStr, strArray& strs);

// "{{x,y},{w,h}}"; CCRectZero when malformed.
CCRect CCRectFromString(const char* pszContent);
// "{x,y}"; CCPointZero when malformed.
CCPoint CCPointFromString(const char* pszContent);
// "{w,h}"; CCSizeZero when malformed.
CCSize CCSizeFromString(const char* pszContent);

}  // namespace engine

#endif
