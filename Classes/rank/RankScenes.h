#pragma once

class SceneManager;

// The general ranking under its scene name.
void registerRankScenes(SceneManager& scenes);
