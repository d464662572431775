#include "StrategyScenes.h"

#include "HandbookPage.h"
#include "SceneManager.h"
#include "StrategyHomePage.h"
#include "StrategyPage.h"
#include "StrategyStrengthenPage.h"
#include "StrategyTopicPages.h"

void registerStrategyScenes(SceneManager& scenes) {
    scenes.registerScene("strategypage", StrategyPage::scene);
    scenes.registerScene("strategyHomepageIntroduce", StrategyHomePage::scene);
    scenes.registerScene("strategystrengthenpage", StrategyStrengthenPage::scene);
    scenes.registerScene("handbookpage", HandbookPage::scene);
    registerStrategyTopicScenes(scenes);
}
