#ifndef CLASSES_DATA_TEXTFILLING_H
#define CLASSES_DATA_TEXTFILLING_H

#include <string>
#include <vector>

// Fills the placeholders of a text in the order they stand: each "#" and the two characters after
// it (fewer at the end of the text) give way to the next value. The search goes on after the
// inserted value, so a "#" inside a value is kept. Stops when the values are used up.
std::string fillPlaceholders(std::string text, const std::vector<std::string>& values);

#endif
