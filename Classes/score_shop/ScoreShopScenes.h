#pragma once

class SceneManager;

// The score shop under its scene name.
void registerScoreShopScenes(SceneManager& scenes);
