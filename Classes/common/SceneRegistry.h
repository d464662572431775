#pragma once

// The scene names the scene manager creates pages under, in registration order, with the page
// class each one shows.
struct SceneRegistryEntry {
    const char* name;
    const char* pageClass;
};

extern const SceneRegistryEntry kSceneRegistry[];
extern const unsigned kSceneRegistrySize;
