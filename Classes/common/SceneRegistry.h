#pragma once

#include <string>

// A scene name the scene manager creates a page under, with the page class it shows.
struct SceneRegistryEntry {
    std::string name;
    std::string pageClass;
};
