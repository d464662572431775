#include "LevelUpScenes.h"

#include "LevelUp.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerLevelUpScenes(SceneManager& scenes) {
    scenes.registerScene("leveluppage", "LevelUp", LevelUp::scene);
    scenes.registerNavigation({
        {kOpenLevelUpPage, SceneManager::kPush, "leveluppage", true},
        {kCloseLevelUpPage, SceneManager::kPop, nullptr, false},
    });
}
