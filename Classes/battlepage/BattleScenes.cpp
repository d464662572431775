#include "BattleScenes.h"

#include "AwardScene.h"
#include "BattleAnimationPage.h"
#include "BattleCompare.h"
#include "BattleDataModel.h"
#include "BattleManager.h"
#include "BattleReadyScene.h"
#include "GameServices.h"
#include "SceneManager.h"
#include "SeptServices.h"
#include "TaskBattleLinks.h"

void installBattles(SceneManager& scenes) {
    GameServices::setBattles(BattleManager::getInstance());
    SeptServices::setBattles(BattleManager::getInstance());
    scenes.registerScene("battlescene", BattleAnimationPage::scene);
    scenes.registerScene("battlereadyscene", BattleReadyScene::scene);
    scenes.registerScene("awardscene", AwardScene::scene);
    scenes.registerScene("battlecompare", BattleCompare::scene);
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
