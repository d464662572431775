#include "HappyRotaryTableScenes.h"

#include "HappyRotaryTablePage.h"
#include "HappyTableManager.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "UserInfo.h"

void registerHappyRotaryTableScenes(SceneManager& scenes) {
    scenes.registerScene("happy_rotate_page", "HappyRotaryTablePage", HappyRotaryTablePage::scene);
    scenes.registerNavigation({
        {kOpenRotaryTable, SceneManager::kReplace, "happy_rotate_page", false},
    });
    UserInfo::setRotaryScoreSource([] { return HappyTableManager::getInstance()->getScore(); });
}
