#pragma once

class SceneManager;

// The soul shop under its scene name.
void registerSoulShopScenes(SceneManager& scenes);
