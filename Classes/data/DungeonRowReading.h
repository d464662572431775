#ifndef CLASSES_DATA_DUNGEONROWREADING_H
#define CLASSES_DATA_DUNGEONROWREADING_H

#include <string>

#include <tinyxml2.h>

namespace qorv {

// A row id as the dungeon tables key it.
unsigned dungeonRowId(tinyxml2::XMLElement* row);
// "<folder>" + attribute + "<extension>", joined as they stand.
std::string joinedPath(tinyxml2::XMLElement* row, const char* attribute, const char* folder, const char* extension);

}  // namespace qorv

#endif
