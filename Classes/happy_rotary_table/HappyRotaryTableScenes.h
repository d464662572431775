#pragma once

class SceneManager;

// The rotary table's page under its scene name, and the rotary score the information bar shows.
void registerHappyRotaryTableScenes(SceneManager& scenes);
