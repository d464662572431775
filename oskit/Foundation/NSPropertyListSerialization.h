#pragma once

#include "Foundation/NSPropertyList.h"

#include <string>

enum class NSPropertyListFormat { XML, Binary };

// Reads and writes property lists in their XML and binary forms.
class NSPropertyListSerialization {
public:
    // The value of an XML or binary property list (told apart by content); a null value when the
    // data is not one.
    static NSPropertyList propertyListWithData(const std::string& data);
    // A null value, and null entries of a dictionary, are left out.
    static std::string dataWithPropertyList(const NSPropertyList& value,
                                            NSPropertyListFormat format = NSPropertyListFormat::XML);

    // A missing or unreadable file gives a null value.
    static NSPropertyList propertyListWithContentsOfFile(const std::string& path);
    // XML. Atomically: written to a temporary file beside the target, then renamed over it.
    static bool writePropertyListToFile(const NSPropertyList& value, const std::string& path, bool atomically);
};
