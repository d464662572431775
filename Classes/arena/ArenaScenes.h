#pragma once

class SceneManager;

// The arena's pages under their scene names.
void registerArenaScenes(SceneManager& scenes);
