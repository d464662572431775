#include "LevelUpScenes.h"

#include "LevelUp.h"
#include "SceneManager.h"

void registerLevelUpScenes(SceneManager& scenes) { scenes.registerScene("leveluppage", LevelUp::scene); }
