#include "AwardModuleScenes.h"

#include "AwardModulePage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerAwardModuleScenes(SceneManager& scenes) {
    scenes.registerScene("achievementpage", "AwardModulePage", AwardModulePage::scene);
    scenes.registerNavigation({
        {kOpenAchievementPage, SceneManager::kReplace, "achievementpage", false},
    });
}
