#include "ScoreShopScenes.h"

#include "SceneManager.h"
#include "ScoreShopPage.h"

void registerScoreShopScenes(SceneManager& scenes) { scenes.registerScene("score_shop_page", ScoreShopPage::scene); }
