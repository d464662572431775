#include "ScoreShopScenes.h"

#include "NotificationIds.h"
#include "SceneManager.h"
#include "ScoreShopPage.h"

void registerScoreShopScenes(SceneManager& scenes) {
    scenes.registerScene("score_shop_page", "ScoreShopPage", ScoreShopPage::scene);
    scenes.registerNavigation({
        {kOpenScoreShop, SceneManager::kReplace, "score_shop_page", false},
    });
}
