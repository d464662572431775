#include "HappyRotaryTableScenes.h"

#include "HappyRotaryTablePage.h"
#include "SceneManager.h"

void registerHappyRotaryTableScenes(SceneManager& scenes) {
    scenes.registerScene("happy_rotate_page", HappyRotaryTablePage::scene);
}
