#include "BattleScenes.h"

#include "AwardScene.h"
#include "BattleAnimationPage.h"
#include "BattleCompare.h"
#include "BattleDataModel.h"
#include "BattleManager.h"
#include "BattleReadyScene.h"
#include "GameServices.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SeptServices.h"
#include "TaskBattleLinks.h"

void installBattles(SceneManager& scenes) {
    GameServices::setBattles(BattleManager::getInstance());
    SeptServices::setBattles(BattleManager::getInstance());
    scenes.registerScene("battlescene", "BattleAnimationPage", BattleAnimationPage::scene);
    scenes.registerScene("battlereadyscene", "BattleReadyScene", BattleReadyScene::scene);
    scenes.registerScene("awardscene", "AwardScene", AwardScene::scene);
    scenes.registerScene("battlecompare", "BattleCompare", BattleCompare::scene);
    scenes.registerNavigation({
        {kOpenBattleScene, SceneManager::kReplace, "battlescene", true},
        {kPushBattleScene, SceneManager::kPush, "battlescene", true},
        {kLeaveBattleScene, SceneManager::kPop, nullptr, false},
        {kOpenAwardScene, SceneManager::kReplace, "awardscene", true},
        {kPushBattleReadyScene, SceneManager::kPush, "battlereadyscene", true},
        {kCloseAwardScene, SceneManager::kPop, nullptr, false},
        {kPushAwardScene, SceneManager::kPush, "awardscene", true},
    });
    // The task page's finish dialogs name the last battle's drop and open its comparison.
    TaskBattleLinks::setDropReader([] {
        const BattleDataModel::AwardInfo& award = BattleDataModel::getInstance()->getAwardInfo();
        TaskBattleLinks::Drop drop;
        drop.cardId = award.cardId;
        drop.cardType = award.cardType;
        drop.itemId = award.itemId;
        return drop;
    });
    TaskBattleLinks::setCompareOpener([](engine::CCNode* parent) {
        if (BattleCompare* compare = BattleCompare::create()) parent->addChild(compare, 10);
    });
}
