#include "ArenaScenes.h"

#include "ArenaMain.h"
#include "ArenaRankItem.h"
#include "ArenaRankPage.h"
#include "NotificationIds.h"
#include "RankArenaLinks.h"
#include "SceneManager.h"

void registerArenaScenes(SceneManager& scenes) {
    scenes.registerScene("arenapage", "ArenaMain", ArenaMain::scene);
    scenes.registerScene("arean_rank_page", "ArenaRankPage", ArenaRankPage::scene);
    scenes.registerNavigation({
        {kOpenArenaPage, SceneManager::kReplace, "arenapage", false},
        {kOpenArenaRankPage, SceneManager::kReplace, "arean_rank_page", false},
    });
    // The general ranking's arena tab shows the arena's own row.
    RankArenaLinks::setRowMaker([](const char* layout, CCAsynImageLoader* loader) -> CCTableViewItem* {
        ArenaRankItem* row = ArenaRankItem::createWithCCBI(layout);
        if (row) row->setImageLoader(loader);
        return row;
    });
}
