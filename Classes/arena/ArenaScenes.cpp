#include "ArenaScenes.h"

#include "ArenaMain.h"
#include "ArenaRankPage.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerArenaScenes(SceneManager& scenes) {
    scenes.registerScene("arenapage", "ArenaMain", ArenaMain::scene);
    scenes.registerScene("arean_rank_page", "ArenaRankPage", ArenaRankPage::scene);
    scenes.registerNavigation({
        {kOpenArenaPage, SceneManager::kReplace, "arenapage", false},
        {kOpenArenaRankPage, SceneManager::kReplace, "arean_rank_page", false},
    });
}
