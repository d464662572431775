#pragma once

class SceneManager;

// The home page under its scene name.
void registerHomePageScenes(SceneManager& scenes);
