#pragma once

#include <string>
#include <vector>

// Fills a format whose only conversions are integer ones (%d, %i, %u with flags and width, and
// "%%") with the values in order, as printf would. Formats come from text tables, so anything else
// (%s, %n, "*" widths, a missing value) is refused: false, and out is left alone.
bool formatIntegers(const std::string& format, const std::vector<int>& values, std::string& out);
