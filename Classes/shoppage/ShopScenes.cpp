#include "ShopScenes.h"

#include "NotificationIds.h"
#include "SceneManager.h"
#include "ShopPage.h"

void registerShopScenes(SceneManager& scenes) {
    scenes.registerScene("salespage", "ShopPage", ShopPage::scene);
    scenes.registerNavigation({
        {kOpenSalesPage, SceneManager::kReplace, "salespage", false},
    });
}
