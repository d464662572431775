#pragma once

class SceneManager;

// Puts the line-up bonuses where the receivers and the slots read them.
void installLineupServices();
// The line-up's scenes in the scene manager's registry.
void registerLineupScenes(SceneManager& scenes);
