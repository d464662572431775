#include "StrategyTopicPages.h"

#include "SceneManager.h"

const char* strategyTopicClassName(int group) {
    static const char* const kNames[] = {"StrategyLevelupPage",        "StrategyMoneyPage", "StrategyEquipPage",
                                         "StrategyBookPage",           "StrategyHeroPage",  "StrategyAdvantagePage",
                                         "StrategyBecomeStrengthPage", "StrategyRmbPage",   "StrategyPhysicalPage",
                                         "StrategyRefineStonePage"};
    return group >= 3 && group <= 12 ? kNames[group - 3] : nullptr;
}

void registerStrategyTopicScenes(SceneManager& scenes) {
    scenes.registerScene("strategyleveluppage", StrategyLevelupPage::scene);
    scenes.registerScene("strategymoneypage", StrategyMoneyPage::scene);
    scenes.registerScene("strategyequippage", StrategyEquipPage::scene);
    scenes.registerScene("strategybookpage", StrategyBookPage::scene);
    scenes.registerScene("strategyheropage", StrategyHeroPage::scene);
    scenes.registerScene("strategyadvantacedanpage", StrategyAdvantagePage::scene);
    scenes.registerScene("strategybecomestrengthpage", StrategyBecomeStrengthPage::scene);
    scenes.registerScene("strategyrmbpage", StrategyRmbPage::scene);
    scenes.registerScene("strategyphysicalpage", StrategyPhysicalPage::scene);
    scenes.registerScene("strategyrefinestonepage", StrategyRefineStonePage::scene);
}
