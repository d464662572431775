#include "CopyScenes.h"

#include "CopyTaskMain.h"
#include "SceneManager.h"

void registerCopyScenes(SceneManager& scenes) {
    scenes.registerScene("copytaskpage", CopyTaskMain::scene);
    scenes.registerScene("elite_copy_page", EliteCopyTaskMain::scene);
}
