#include "TaskScenes.h"

#include "MapScene.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "TaskChapterScene.h"
#include "TaskNextMap.h"
#include "TaskPage.h"

void registerTaskScenes(SceneManager& scenes) {
    scenes.registerScene("taskscene", "TaskPage", TaskPage::scene);
    // The same page in clan mode, told by the switch's first parameter.
    scenes.registerScene("sept_task_page", "TaskPage", TaskPage::scene);
    scenes.registerScene("taskmappage", "MapScene", MapScene::scene);
    scenes.registerScene("taskchapterpage", "TaskChapterScene", TaskChapterScene::scene);
    scenes.registerScene("battlenextmap", "TaskNextMap", TaskNextMap::scene);
    scenes.registerNavigation({
        {kOpenTaskPage, SceneManager::kReplace, "taskscene", false},
        {kNewMap, SceneManager::kReplace, "battlenextmap", true},
        {kOpenTaskMapPage, SceneManager::kReplace, "taskmappage", false},
        {kOpenChapterPage, SceneManager::kReplace, "taskchapterpage", false},
        {kOpenSeptTaskPage, SceneManager::kReplace, "sept_task_page", false},
    });
}
