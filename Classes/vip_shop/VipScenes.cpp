#include "VipScenes.h"

#include "NotificationIds.h"
#include "SceneManager.h"
#include "VipMainPage.h"
#include "VipShopPage.h"

void registerVipScenes(SceneManager& scenes) {
    scenes.registerScene("vip_main_page", "VipMainPage", VipMainPage::scene);
    scenes.registerScene("vip_shop_page", "VipShopPage", VipShopPage::scene);
    scenes.registerNavigation({
        {kOpenVipPage, SceneManager::kReplace, "vip_main_page", false},
        {kOpenVipShop, SceneManager::kReplace, "vip_shop_page", false},
    });
}
