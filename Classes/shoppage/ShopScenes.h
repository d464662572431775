#pragma once

class SceneManager;

// The shop, score-shop and soul-shop pages under their scene names.
void registerShopScenes(SceneManager& scenes);
