#include "ShopScenes.h"

#include "NotificationIds.h"
#include "SceneManager.h"
#include "ScoreShopPage.h"
#include "ShopPage.h"
#include "SoulShopPage.h"

void registerShopScenes(SceneManager& scenes) {
    scenes.registerScene("salespage", "ShopPage", ShopPage::scene);
    scenes.registerScene("score_shop_page", "ScoreShopPage", ScoreShopPage::scene);
    scenes.registerScene("soul_shop_page", "SoulShopPage", SoulShopPage::scene);
    scenes.registerNavigation({
        {kOpenSalesPage, SceneManager::kReplace, "salespage", false},
        {kOpenScoreShop, SceneManager::kReplace, "score_shop_page", false},
        {kOpenSoulShop, SceneManager::kReplace, "soul_shop_page", false},
    });
}
