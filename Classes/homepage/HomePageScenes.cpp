#include "HomePageScenes.h"

#include "HomePage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerHomePageScenes(SceneManager& scenes) {
    scenes.registerScene("homepage", "HomePage", HomePage::scene);
    scenes.registerNavigation({
        {kOpenHomePage, SceneManager::kReplace, "homepage", false},
    });
}
