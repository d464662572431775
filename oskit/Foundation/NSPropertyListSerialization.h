#pragma once

#include "Foundation/NSPropertyList.h"

#include <string>

// Reads XML and binary property lists; writes XML.
class NSPropertyListSerialization {
public:
    // The value of an XML or binary property list; a null value when the data is not one.
    static NSPropertyList propertyListWithData(const std::string& data);
    static std::string dataWithPropertyList(const NSPropertyList& value);

    // A missing or unreadable file gives a null value.
    static NSPropertyList propertyListWithContentsOfFile(const std::string& path);
    // Atomically: written to a temporary file beside the target, then renamed over it.
    static bool writePropertyListToFile(const NSPropertyList& value, const std::string& path, bool atomically);
};
