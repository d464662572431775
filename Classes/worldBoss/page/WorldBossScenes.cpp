#include "WorldBossScenes.h"

#include "SceneManager.h"
#include "WorldBossBattlePage.h"

void registerWorldBossScenes(SceneManager& scenes) {
    scenes.registerScene("world_boss_battle_page", WorldBossBattlePage::scene);
}
