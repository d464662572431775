#pragma once

class SceneManager;

// The settings page under its scene name.
void registerSettingScenes(SceneManager& scenes);
