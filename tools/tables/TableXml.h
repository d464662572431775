#ifndef TOOLS_TABLES_TABLEXML_H
#define TOOLS_TABLES_TABLEXML_H

#include <string>
#include <utility>
#include <vector>

// One row of a table: its attributes in order.
using TableRow = std::vector<std::pair<std::string, std::string>>;

// The XML text of a table: a root element holding one element per row.
std::string tableXml(const std::vector<TableRow>& rows);
// Writes the bytes to the path, making its directories; false when that fails.
bool writeTableFile(const std::string& path, const std::string& bytes);

#endif
