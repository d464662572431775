#include "BloodBattleScenes.h"

#include "BloodBattleBufferPage.h"
#include "BloodBattleMonster.h"
#include "BloodBattlePage.h"
#include "BloodBattleRankPage.h"
#include "SceneManager.h"

void registerBloodBattleScenes(SceneManager& scenes) {
    scenes.registerScene("bloodbattle_mainpage", BloodBattlePage::scene);
    scenes.registerScene("bloodbattle_bufferpage", BloodBattleBufferPage::scene);
    scenes.registerScene("bloodbattle_monsterpage", BloodBattleMonster::scene);
    scenes.registerScene("blood_battle_rank_page", BloodBattleRankPage::scene);
}
