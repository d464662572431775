#include "RowAttributes.h"

#include <cstring>

RowAttributes::RowAttributes(const tinyxml2::XMLElement* row) : m_row(row), m_next(row->FirstAttribute()) {}

const char* RowAttributes::find(const char* name) {
    for (const tinyxml2::XMLAttribute* a = m_next; a; a = a->Next())
        if (std::strcmp(a->Name(), name) == 0) return take(a);
    for (const tinyxml2::XMLAttribute* a = m_row->FirstAttribute(); a != m_next; a = a->Next())
        if (std::strcmp(a->Name(), name) == 0) return take(a);
    return nullptr;
}

const char* RowAttributes::take(const tinyxml2::XMLAttribute* attribute) {
    m_next = attribute->Next();
    return attribute->Value();
}
