#include "PlunderScenes.h"

#include "Plunder.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerPlunderScenes(SceneManager& scenes) {
    scenes.registerScene("plunderpage", "Plunder", Plunder::scene);
    scenes.registerNavigation({
        {kOpenPlunderPage, SceneManager::kReplace, "plunderpage", false},
    });
}
