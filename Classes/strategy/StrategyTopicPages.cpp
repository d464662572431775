#include "StrategyTopicPages.h"

#include "NotificationIds.h"
#include "SceneManager.h"

const char* strategyTopicClassName(int group) {
    static const char* const kNames[] = {"StrategyLevelupPage",        "StrategyMoneyPage", "StrategyEquipPage",
                                         "StrategyBookPage",           "StrategyHeroPage",  "StrategyAdvantagePage",
                                         "StrategyBecomeStrengthPage", "StrategyRmbPage",   "StrategyPhysicalPage",
                                         "StrategyRefineStonePage"};
    return group >= 3 && group <= 12 ? kNames[group - 3] : nullptr;
}

void registerStrategyTopicScenes(SceneManager& scenes) {
    scenes.registerScene("strategyleveluppage", "StrategyLevelupPage", StrategyLevelupPage::scene);
    scenes.registerScene("strategymoneypage", "StrategyMoneyPage", StrategyMoneyPage::scene);
    scenes.registerScene("strategyequippage", "StrategyEquipPage", StrategyEquipPage::scene);
    scenes.registerScene("strategybookpage", "StrategyBookPage", StrategyBookPage::scene);
    scenes.registerScene("strategyheropage", "StrategyHeroPage", StrategyHeroPage::scene);
    scenes.registerScene("strategyadvantacedanpage", "StrategyAdvantagePage", StrategyAdvantagePage::scene);
    scenes.registerScene("strategybecomestrengthpage", "StrategyBecomeStrengthPage", StrategyBecomeStrengthPage::scene);
    scenes.registerScene("strategyrmbpage", "StrategyRmbPage", StrategyRmbPage::scene);
    scenes.registerScene("strategyphysicalpage", "StrategyPhysicalPage", StrategyPhysicalPage::scene);
    scenes.registerScene("strategyrefinestonepage", "StrategyRefineStonePage", StrategyRefineStonePage::scene);
    scenes.registerNavigation({
        {kOpenBecomeStrongerPage, SceneManager::kReplace, "strategybecomestrengthpage", false},
        {kOpenStrategyAdvancePage, SceneManager::kReplace, "strategyadvantacedanpage", false},
        {kOpenStrategyBookPage, SceneManager::kReplace, "strategybookpage", false},
        {kOpenStrategyLevelUpPage, SceneManager::kReplace, "strategyleveluppage", false},
        {kOpenStrategyPhysicalPage, SceneManager::kReplace, "strategyphysicalpage", false},
        {kOpenStrategyMoneyPage, SceneManager::kReplace, "strategymoneypage", false},
        {kOpenStrategyHeroPage, SceneManager::kReplace, "strategyheropage", false},
        {kOpenStrategyRmbPage, SceneManager::kReplace, "strategyrmbpage", false},
        {kOpenStrategyEquipPage, SceneManager::kReplace, "strategyequippage", false},
        {kOpenStrategyRefineStonePage, SceneManager::kReplace, "strategyrefinestonepage", false},
    });
}
