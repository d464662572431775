#include "PackageScenes.h"

#include "PackagePage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerPackageScenes(SceneManager& scenes) {
    scenes.registerScene("packagepage", "PackagePage", PackagePage::scene);
    scenes.registerNavigation({
        {kOpenPackagePage, SceneManager::kReplace, "packagepage", false},
    });
}
