#pragma once

class SceneManager;

// The strategy guide's pages and the handbook in the scene manager's registry.
void registerStrategyScenes(SceneManager& scenes);
