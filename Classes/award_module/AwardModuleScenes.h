#pragma once

class SceneManager;

// The achievements page under its scene name.
void registerAwardModuleScenes(SceneManager& scenes);
