#include "TaskScenes.h"

#include "MapScene.h"
#include "SceneManager.h"
#include "TaskChapterScene.h"
#include "TaskNextMap.h"
#include "TaskPage.h"

void registerTaskScenes(SceneManager& scenes) {
    scenes.registerScene("taskscene", TaskPage::scene);
    // The same page in clan mode, told by the switch's first parameter.
    scenes.registerScene("sept_task_page", TaskPage::scene);
    scenes.registerScene("taskmappage", MapScene::scene);
    scenes.registerScene("taskchapterpage", TaskChapterScene::scene);
    scenes.registerScene("battlenextmap", TaskNextMap::scene);
}
