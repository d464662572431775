#pragma once

class SceneManager;

// The plunder page under its scene name.
void registerPlunderScenes(SceneManager& scenes);
