#include "ArenaScenes.h"

#include "ArenaMain.h"
#include "ArenaRankPage.h"
#include "SceneManager.h"

void registerArenaScenes(SceneManager& scenes) {
    scenes.registerScene("arenapage", ArenaMain::scene);
    scenes.registerScene("arean_rank_page", ArenaRankPage::scene);
}
