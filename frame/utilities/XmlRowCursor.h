#pragma once

#include <tinyxml2.h>

// The row of a table being read, and the last attribute looked up on it. Tables read a row's
// attributes by name, mostly in the order they are written: a lookup on the current row starts
// after the attribute found last and wraps round, so such a row costs one comparison a lookup
// instead of a walk from its first attribute. Cursors nest (a row whose children are read as
// rows); each lives on the stack of the thread that reads.
class XmlRowCursor {
public:
    explicit XmlRowCursor(const tinyxml2::XMLElement* row);
    ~XmlRowCursor();
    XmlRowCursor(const XmlRowCursor&) = delete;
    XmlRowCursor& operator=(const XmlRowCursor&) = delete;

    // The element's attribute of this name, null when it has none; the same answer as
    // XMLElement::FindAttribute, sooner for the current row.
    static const tinyxml2::XMLAttribute* find(const tinyxml2::XMLElement* element, const char* name);

private:
    const tinyxml2::XMLAttribute* findFromLast(const char* name);

    static thread_local XmlRowCursor* s_current;

    XmlRowCursor* m_previous;
    const tinyxml2::XMLElement* m_row;
    const tinyxml2::XMLAttribute* m_last = nullptr;
};
