#include "ReincarnateScenes.h"

#include "ReincarnateChangeCardList.h"
#include "ReincarnatePage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerReincarnateScenes(SceneManager& scenes) {
    scenes.registerScene("reincarnatepage", "ReincarnatePage", ReincarnatePage::scene);
    scenes.registerScene("changereincarnatecardlistpage", "ReincarnateChangeCardList",
                         ReincarnateChangeCardList::scene);
    scenes.registerNavigation({
        {kOpenReincarnatePage, SceneManager::kReplace, "reincarnatepage", false},
        {kPopReincarnatePage, SceneManager::kPop, nullptr, false},
        {kOpenReincarnateCardChooser, SceneManager::kReplace, "changereincarnatecardlistpage", false},
        {kCloseReincarnateCardChooser, SceneManager::kPop, nullptr, false},
    });
}
