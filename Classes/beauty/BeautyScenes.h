#pragma once

class SceneManager;

// The beauties' page and their ranking under their scene names.
void registerBeautyScenes(SceneManager& scenes);
