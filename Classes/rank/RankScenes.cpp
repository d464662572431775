#include "RankScenes.h"

#include "RankPage.h"
#include "SceneManager.h"

void registerRankScenes(SceneManager& scenes) { scenes.registerScene("top_rank_page", RankMainPage::scene); }
