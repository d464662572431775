#pragma once

class SceneManager;

// The strengthen page, its animation page and its card chooser in the scene manager's registry.
void registerStrengthenScenes(SceneManager& scenes);
