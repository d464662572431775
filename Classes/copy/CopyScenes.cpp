#include "CopyScenes.h"

#include "CopyTaskMain.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerCopyScenes(SceneManager& scenes) {
    scenes.registerScene("copytaskpage", "CopyTaskMain", CopyTaskMain::scene);
    scenes.registerScene("elite_copy_page", "EliteCopyTaskMain", EliteCopyTaskMain::scene);
    scenes.registerNavigation({
        {kOpenCopyPage, SceneManager::kReplace, "copytaskpage", false},
        {kOpenEliteCopyPage, SceneManager::kReplace, "elite_copy_page", false},
    });
}
