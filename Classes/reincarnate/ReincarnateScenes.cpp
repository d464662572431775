#include "ReincarnateScenes.h"

#include "ReincarnateChangeCardList.h"
#include "ReincarnatePage.h"
#include "SceneManager.h"

void registerReincarnateScenes(SceneManager& scenes) {
    scenes.registerScene("reincarnatepage", ReincarnatePage::scene);
    scenes.registerScene("changereincarnatecardlistpage", ReincarnateChangeCardList::scene);
}
