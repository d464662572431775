#include "RankScenes.h"

#include "RankPage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerRankScenes(SceneManager& scenes) {
    scenes.registerScene("top_rank_page", "RankMainPage", RankMainPage::scene);
    scenes.registerNavigation({
        {kOpenRankPage, SceneManager::kReplace, "top_rank_page", false},
    });
}
