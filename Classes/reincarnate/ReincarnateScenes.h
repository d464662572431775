#pragma once

class SceneManager;

// Registers the reincarnate page and its card chooser with the scene manager.
void registerReincarnateScenes(SceneManager& scenes);
