#include "BeautyScenes.h"

#include "BeautyPage.h"
#include "BeautyRankPage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerBeautyScenes(SceneManager& scenes) {
    scenes.registerScene("beauty_page", "BeautyPage", BeautyPage::scene);
    scenes.registerScene("beauty_rank_page", "BeautyRankPage", BeautyRankPage::scene);
    scenes.registerNavigation({
        {kOpenBeautyPage, SceneManager::kReplace, "beauty_page", true},
        {kOpenBeautyRankPage, SceneManager::kReplace, "beauty_rank_page", true},
    });
}
