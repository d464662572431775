#pragma once

class SceneManager;

// The level-up page under its scene name.
void registerLevelUpScenes(SceneManager& scenes);
