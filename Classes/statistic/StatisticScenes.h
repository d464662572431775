#pragma once

class SceneManager;

// The player statistics dialog, opened from the information bar.
void registerStatisticScenes(SceneManager& scenes);
