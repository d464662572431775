#include "AwardModuleScenes.h"

#include "AwardModulePage.h"
#include "SceneManager.h"

void registerAwardModuleScenes(SceneManager& scenes) {
    scenes.registerScene("achievementpage", AwardModulePage::scene);
}
