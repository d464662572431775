#include "DrawCardScenes.h"

#include "ActivityDrawCardPage.h"
#include "ActivityPickCardContent.h"
#include "SceneManager.h"

void registerDrawCardScenes(SceneManager& scenes) {
    scenes.registerScene("activity_pick_card_page", ActivityDrawCardPage::scene);
    scenes.registerScene("activity_pick_card_content", ActivityPickCardContent::scene);
}
