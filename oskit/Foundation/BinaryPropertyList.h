#pragma once

#include "Foundation/NSPropertyList.h"

#include <string>

// Reads binary property lists ("bplist00"), the form the system itself writes. Every offset, count
// and reference is checked against the data; a list that nests too deep, refers to itself or
// expands past a bound when its shared objects are copied out is refused.
class BinaryPropertyList {
public:
    static bool isBinary(const std::string& data);
    // The value of the list; a null value when the bytes are not a readable binary list.
    static NSPropertyList read(const std::string& data);
};
