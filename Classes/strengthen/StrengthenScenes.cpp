#include "StrengthenScenes.h"

#include "NotificationIds.h"
#include "SceneManager.h"
#include "StrengthenAnimPage.h"
#include "StrengthenChangeCardList.h"
#include "StrengthenPage.h"

void registerStrengthenScenes(SceneManager& scenes) {
    scenes.registerScene("strengthenpage", "StrengthenPage", StrengthenPage::scene);
    scenes.registerScene("strengthenanimpage", "StrengthenAnimPage", StrengthenAnimPage::scene);
    scenes.registerScene("changestrengthencardlistpage", "StrengthenChangeCardList", StrengthenChangeCardList::scene);
    scenes.registerNavigation({
        {kOpenStrengthenPage, SceneManager::kReplace, "strengthenpage", false},
        {kOpenStrengthenAnimation, SceneManager::kPush, "strengthenanimpage", true},
        {kPopStrengthenAnimation, SceneManager::kPop, nullptr, false},
        {kCloseStrengthenAnimation, SceneManager::kPop, nullptr, false},
        {kOpenStrengthenCardChooser, SceneManager::kReplace, "changestrengthencardlistpage", false},
        {kCloseStrengthenCardChooser, SceneManager::kPop, nullptr, false},
    });
}
