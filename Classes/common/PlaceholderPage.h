#pragma once

#include <string>

#include "layers_scenes_transitions_nodes/CCLayerColor.h"

namespace engine {
class CCScene;
}

// The page of a scene name whose page is not built yet: a plain backdrop that says so, with the
// scene name and the page class it stands for.
class PlaceholderPage : public engine::CCLayerColor {
public:
    static PlaceholderPage* create(const char* sceneName, const char* pageClass);
    // The scene named after the page class with the placeholder as its main layer.
    static engine::CCScene* scene(const char* sceneName, const char* pageClass);

    // "placeholder: <scene name> (<page class>)"
    static std::string caption(const char* sceneName, const char* pageClass);
};
