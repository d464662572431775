#pragma once

#include <tinyxml2.h>

// Finds a row's attributes by name, searching on from the one found last: a row read in the order
// its attributes are written costs one name compare per attribute instead of a scan from the start.
class RowAttributes {
public:
    explicit RowAttributes(const tinyxml2::XMLElement* row);

    // The attribute's value, or null when the row has no attribute of that name.
    const char* find(const char* name);

private:
    const char* take(const tinyxml2::XMLAttribute* attribute);

    const tinyxml2::XMLElement* m_row;
    const tinyxml2::XMLAttribute* m_next;
};
