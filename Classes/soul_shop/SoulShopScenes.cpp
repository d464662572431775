#include "SoulShopScenes.h"

#include "NotificationIds.h"
#include "SceneManager.h"
#include "SoulShopPage.h"

void registerSoulShopScenes(SceneManager& scenes) {
    scenes.registerScene("soul_shop_page", "SoulShopPage", SoulShopPage::scene);
    scenes.registerNavigation({
        {kOpenSoulShop, SceneManager::kReplace, "soul_shop_page", false},
    });
}
