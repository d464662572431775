#include "VipScenes.h"

#include "SceneManager.h"
#include "VipMainPage.h"
#include "VipShopPage.h"

void registerVipScenes(SceneManager& scenes) {
    scenes.registerScene("vip_main_page", VipMainPage::scene);
    scenes.registerScene("vip_shop_page", VipShopPage::scene);
}
