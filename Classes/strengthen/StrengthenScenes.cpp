#include "StrengthenScenes.h"

#include "SceneManager.h"
#include "StrengthenAnimPage.h"
#include "StrengthenChangeCardList.h"
#include "StrengthenPage.h"

void registerStrengthenScenes(SceneManager& scenes) {
    scenes.registerScene("strengthenpage", StrengthenPage::scene);
    scenes.registerScene("strengthenanimpage", StrengthenAnimPage::scene);
    scenes.registerScene("changestrengthencardlistpage", StrengthenChangeCardList::scene);
}
