#include "BloodBattleScenes.h"

#include "BloodBattleBufferPage.h"
#include "BloodBattleMonster.h"
#include "BloodBattlePage.h"
#include "BloodBattleRankPage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerBloodBattleScenes(SceneManager& scenes) {
    scenes.registerScene("bloodbattle_mainpage", "BloodBattlePage", BloodBattlePage::scene);
    scenes.registerScene("bloodbattle_bufferpage", "BloodBattleBufferPage", BloodBattleBufferPage::scene);
    scenes.registerScene("bloodbattle_monsterpage", "BloodBattleMonster", BloodBattleMonster::scene);
    scenes.registerScene("blood_battle_rank_page", "BloodBattleRankPage", BloodBattleRankPage::scene);
    scenes.registerNavigation({
        {kOpenBloodBattlePage, SceneManager::kReplace, "bloodbattle_mainpage", false},
        {kOpenBloodBattleBufferPage, SceneManager::kReplace, "bloodbattle_bufferpage", false},
        {kOpenBloodBattleMonsterPage, SceneManager::kReplace, "bloodbattle_monsterpage", false},
        {kOpenBloodBattleRankPage, SceneManager::kReplace, "blood_battle_rank_page", true},
    });
}
