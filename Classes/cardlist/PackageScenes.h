#pragma once

class SceneManager;

// The bag in the scene manager's registry.
void registerPackageScenes(SceneManager& scenes);
