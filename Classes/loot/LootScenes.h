#pragma once

class SceneManager;

// The loot page and the compound book's animation under their scene names.
void registerLootScenes(SceneManager& scenes);
