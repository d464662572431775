#include "ShopScenes.h"

#include "SceneManager.h"
#include "ShopPage.h"

void registerShopScenes(SceneManager& scenes) { scenes.registerScene("salespage", ShopPage::scene); }
