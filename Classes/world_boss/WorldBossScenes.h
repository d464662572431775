#pragma once

class SceneManager;

// The world boss's battle page under its scene name.
void registerWorldBossScenes(SceneManager& scenes);
