#include "WorldBossScenes.h"

#include "NotificationIds.h"
#include "SceneManager.h"
#include "WorldBossBattlePage.h"

void registerWorldBossScenes(SceneManager& scenes) {
    scenes.registerScene("world_boss_battle_page", "WorldBossBattlePage", WorldBossBattlePage::scene);
    scenes.registerNavigation({
        {kOpenWorldBossBattlePage, SceneManager::kReplace, "world_boss_battle_page", false},
    });
}
