#include "HappyRotaryTableScenes.h"

#include "HappyRotaryTablePage.h"
#include "HappyTableManager.h"
#include "SceneManager.h"
#include "UserInfo.h"

void registerHappyRotaryTableScenes(SceneManager& scenes) {
    scenes.registerScene("happy_rotate_page", HappyRotaryTablePage::scene);
    UserInfo::setRotaryScoreSource([] { return HappyTableManager::getInstance()->getScore(); });
}
