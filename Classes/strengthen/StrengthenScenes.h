#pragma once

class SceneManager;

// The strengthen page and its animation page in the scene manager's registry.
void registerStrengthenScenes(SceneManager& scenes);
