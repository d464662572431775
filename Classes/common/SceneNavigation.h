#pragma once

#include <vector>

// One row of the navigation table: the switch a notification id asks for.
struct SceneNavigation {
    int id;
    int mode;  // SceneManager::Mode
    const char* scene;
    bool noMenu;
};

// The row of a notification id; null for an id that switches nothing.
const SceneNavigation* findSceneNavigation(int id);

// The ids of every row.
std::vector<int> sceneNavigationIds();
