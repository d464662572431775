#include "TaskScenes.h"

#include "MapScene.h"
#include "SceneManager.h"
#include "TaskChapterScene.h"
#include "TaskNextMap.h"
#include "TaskPage.h"

void registerTaskScenes(SceneManager& scenes) {
    scenes.registerScene("taskscene", TaskPage::scene);
    scenes.registerScene("taskmappage", MapScene::scene);
    scenes.registerScene("taskchapterpage", TaskChapterScene::scene);
    scenes.registerScene("battlenextmap", TaskNextMap::scene);
}
