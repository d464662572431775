#pragma once

#include <string>

namespace devserver {

// Where the demo world and the demo bundle's table sources lie: beside an installed server (under
// <prefix>/share/cardclient), else in the source tree. Only one source file knows the build's
// paths, so every other object of the server and its users is the same whatever folder the tree
// was checked out to.
class SourceDirectories {
public:
    static std::string world();
    static std::string tables();
};

}  // namespace devserver
