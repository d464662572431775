#pragma once

// One row of the navigation table: the switch a notification id asks for.
struct SceneNavigation {
    int id;
    int mode;  // SceneManager::Mode
    const char* scene;
    bool noMenu;
};
