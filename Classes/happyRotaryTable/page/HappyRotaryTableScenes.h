#pragma once

class SceneManager;

// The rotary table's page under its scene name.
void registerHappyRotaryTableScenes(SceneManager& scenes);
