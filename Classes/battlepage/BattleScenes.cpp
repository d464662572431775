#include "BattleScenes.h"

#include "AwardScene.h"
#include "BattleAnimationPage.h"
#include "BattleCompare.h"
#include "BattleManager.h"
#include "BattleReadyScene.h"
#include "GameServices.h"
#include "SceneManager.h"
#include "SeptServices.h"

void installBattles(SceneManager& scenes) {
    GameServices::setBattles(BattleManager::getInstance());
    SeptServices::setBattles(BattleManager::getInstance());
    scenes.registerScene("battlescene", BattleAnimationPage::scene);
    scenes.registerScene("battlereadyscene", BattleReadyScene::scene);
    scenes.registerScene("awardscene", AwardScene::scene);
    scenes.registerScene("battlecompare", BattleCompare::scene);
}
