#pragma once

class SceneManager;

// The mail page under its scene name.
void registerMailScenes(SceneManager& scenes);
