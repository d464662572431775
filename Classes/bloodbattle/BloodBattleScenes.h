#pragma once

class SceneManager;

// The blood battle's pages under their scene names.
void registerBloodBattleScenes(SceneManager& scenes);
