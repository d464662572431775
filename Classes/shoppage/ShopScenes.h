#pragma once

class SceneManager;

// The shop page under its scene name.
void registerShopScenes(SceneManager& scenes);
