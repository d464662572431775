#pragma once

#include <functional>
#include <string>

namespace engine {

// Files that are there but cannot be read as what they should be: a layout, a sprite sheet, a
// picture, a table. The loaders report each one here. It is logged by name; a downloaded copy
// (one below the writable directory) is removed, so that the bundle's copy is found in its place
// and the next update fetches the file again; a file without another copy is told to the app,
// which tells the player.
class CCDamagedFiles {
public:
    using Listener = std::function<void(const std::string& name)>;
    // Hears the name (below its search path) of each damaged file that has no other copy, once.
    static void setListener(Listener listener);

    // The file at fullPath is damaged; what it should be names it in the log. Returns the full
    // path of the copy to read instead, empty when there is none.
    static std::string report(const std::string& fullPath, const char* what);
    // Forgets the names already told (a new run of the app's start).
    static void reset();
};

}  // namespace engine
