#include "devserver/SourceDirectories.h"

namespace devserver {

std::string SourceDirectories::world() { return DEVSERVER_WORLD_DIR; }

std::string SourceDirectories::tables() { return DEVSERVER_TABLES_DIR; }

}  // namespace devserver
