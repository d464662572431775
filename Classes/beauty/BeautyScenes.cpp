#include "BeautyScenes.h"

#include "BeautyPage.h"
#include "BeautyRankPage.h"
#include "SceneManager.h"

void registerBeautyScenes(SceneManager& scenes) {
    scenes.registerScene("beauty_page", BeautyPage::scene);
    scenes.registerScene("beauty_rank_page", BeautyRankPage::scene);
}
