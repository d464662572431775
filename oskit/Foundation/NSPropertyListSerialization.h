#pragma once

#include "Foundation/NSPropertyList.h"

#include <string>

// Reads and writes XML property lists.
class NSPropertyListSerialization {
public:
    // The value of an XML property list; a null value when the text is not one.
    static NSPropertyList propertyListWithData(const std::string& xml);
    static std::string dataWithPropertyList(const NSPropertyList& value);

    // A missing or unreadable file gives a null value.
    static NSPropertyList propertyListWithContentsOfFile(const std::string& path);
    // Atomically: written to a temporary file beside the target, then renamed over it.
    static bool writePropertyListToFile(const NSPropertyList& value, const std::string& path, bool atomically);
};
