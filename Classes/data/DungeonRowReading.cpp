#include "DungeonRowReading.h"

#include "TableFile.h"

namespace qorv {

unsigned dungeonRowId(tinyxml2::XMLElement* row) { return static_cast<unsigned>(getNodePropForInt(row, "id")); }

std::string joinedPath(tinyxml2::XMLElement* row, const char* attribute, const char* folder, const char* extension) {
    return folder + getNodePropForChar(row, attribute) + extension;
}

}  // namespace qorv
