#pragma once

#include <string>
#include <vector>

// The "id" values that more than one row of a table's XML carries, each named once, in the order
// in which their second row stands. A text table keeps only the first row of an id, so a repeated
// id hides a text; an XML text that does not parse names the empty id.
std::vector<std::string> repeatedRowIds(const std::string& xml);
