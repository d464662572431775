#include "SoulShopScenes.h"

#include "SceneManager.h"
#include "SoulShopPage.h"

void registerSoulShopScenes(SceneManager& scenes) { scenes.registerScene("soul_shop_page", SoulShopPage::scene); }
