#include "DrawCardScenes.h"

#include "ActivityDrawCardPage.h"
#include "ActivityPickCardContent.h"
#include "NotificationIds.h"
#include "SceneManager.h"

void registerDrawCardScenes(SceneManager& scenes) {
    scenes.registerScene("activity_pick_card_page", "ActivityDrawCardPage", ActivityDrawCardPage::scene);
    scenes.registerScene("activity_pick_card_content", "ActivityPickCardContent", ActivityPickCardContent::scene);
    scenes.registerNavigation({
        {kOpenCardDrawPage, SceneManager::kReplace, "activity_pick_card_page", false},
        {kOpenCardDrawOffer, SceneManager::kReplace, "activity_pick_card_content", false},
    });
}
