#ifndef CLASSES_DATA_TABLEFILE_H
#define CLASSES_DATA_TABLEFILE_H

#include <functional>
#include <string>
#include <vector>

#include <tinyxml2.h>

#include "utilities/XmlRowCursor.h"
#include "utilities/CCXmlExt.h"

// Which of the three reading lines a table writes.
enum TableLogLines {
    kTableLogNone = 0,
    kTableLogNullPath = 1,  // "Fatal: load null xml file"
    kTableLogNotFound = 2,  // "not find the <own file>"
    kTableLogFinished = 4,  // "load \"<path>\" finished."
    kTableLogAll = 7,
};

struct TableLogging {
    int lines;
    // The table's own file; its base name goes into the not-found line.
    const char* ownFile;
};

const TableLogging kTableSilent = {kTableLogNone, ""};

// Reads an enciphered XML table: every child element of the root is one row, in document order.
// Returns 1 when the document was read (also without rows), 0 for an empty path or an unreadable file.
int readTableFile(const std::string& path, const TableLogging& logging,
                  const std::function<void(tinyxml2::XMLElement*)>& onRow);
// The same on an open document: the rows are the children of the given element.
void forEachRow(tinyxml2::XMLElement* parent, const std::function<void(tinyxml2::XMLElement*)>& onRow);

// A flag attribute: true when its integer is greater than 0.
bool getNodePropForFlag(tinyxml2::XMLElement* row, const char* name);
// The attribute formed by the pattern with the number, as an integer.
int getNumberedProp(tinyxml2::XMLElement* row, const char* pattern, int number);

// Attribute lists of records whose fields are read one to one.
template <typename Row>
struct IntAttribute {
    const char* name;
    int Row::*field;
};

template <typename Row>
struct TextAttribute {
    const char* name;
    std::string Row::*field;
};

// A field whose attribute is missing reads 0 or "".
template <typename Row, size_t N>
void readIntAttributes(tinyxml2::XMLElement* row, Row& record, const IntAttribute<Row> (&attributes)[N]) {
    const XmlRowCursor cursor(row);
    for (const IntAttribute<Row>& attribute : attributes)
        record.*attribute.field = getNodePropForInt(row, attribute.name);
}

template <typename Row, size_t N>
void readTextAttributes(tinyxml2::XMLElement* row, Row& record, const TextAttribute<Row> (&attributes)[N]) {
    const XmlRowCursor cursor(row);
    for (const TextAttribute<Row>& attribute : attributes)
        record.*attribute.field = getNodePropForChar(row, attribute.name);
}

// "mainresource/<folder>/<name>.<extension>" in an autoreleased string that lives until the end of the
// frame; "" when a part is null.
const char* getMainResourcePath(const char* folder, const char* name, const char* extension);
// The same with the name taken from a row's attribute.
std::string getRowResourcePath(tinyxml2::XMLElement* row, const char* attribute, const char* folder,
                               const char* extension);

#endif
