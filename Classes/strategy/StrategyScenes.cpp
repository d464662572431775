#include "StrategyScenes.h"

#include "HandbookPage.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "StrategyHomePage.h"
#include "StrategyPage.h"
#include "StrategyStrengthenPage.h"
#include "StrategyTopicPages.h"

void registerStrategyScenes(SceneManager& scenes) {
    scenes.registerScene("strategypage", "StrategyPage", StrategyPage::scene);
    scenes.registerScene("strategyHomepageIntroduce", "StrategyHomePage", StrategyHomePage::scene);
    scenes.registerScene("strategystrengthenpage", "StrategyStrengthenPage", StrategyStrengthenPage::scene);
    scenes.registerScene("handbookpage", "HandbookPage", HandbookPage::scene);
    scenes.registerNavigation({
        {kOpenStrategyPage, SceneManager::kReplace, "strategypage", false},
        {kOpenHandbookPage, SceneManager::kReplace, "handbookpage", false},
        {kOpenStrategyIntroduction, SceneManager::kReplace, "strategyHomepageIntroduce", false},
        {kOpenStrategyStrengthenPage, SceneManager::kReplace, "strategystrengthenpage", false},
    });
    registerStrategyTopicScenes(scenes);
}
