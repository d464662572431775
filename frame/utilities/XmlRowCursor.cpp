#include "XmlRowCursor.h"

#include <cstring>

thread_local XmlRowCursor* XmlRowCursor::s_current = nullptr;

XmlRowCursor::XmlRowCursor(const tinyxml2::XMLElement* row) : m_previous(s_current), m_row(row) { s_current = this; }

XmlRowCursor::~XmlRowCursor() { s_current = m_previous; }

const tinyxml2::XMLAttribute* XmlRowCursor::find(const tinyxml2::XMLElement* element, const char* name) {
    if (s_current && s_current->m_row == element) return s_current->findFromLast(name);
    return element->FindAttribute(name);
}

const tinyxml2::XMLAttribute* XmlRowCursor::findFromLast(const char* name) {
    const tinyxml2::XMLAttribute* start = m_last ? m_last->Next() : nullptr;
    for (const tinyxml2::XMLAttribute* at = start; at; at = at->Next()) {
        if (std::strcmp(at->Name(), name) == 0) return m_last = at;
    }
    for (const tinyxml2::XMLAttribute* at = m_row->FirstAttribute(); at != start; at = at->Next()) {
        if (std::strcmp(at->Name(), name) == 0) return m_last = at;
    }
    return nullptr;
}
