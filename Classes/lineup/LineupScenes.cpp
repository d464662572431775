#include "LineupScenes.h"

#include "CardListEquipPage.h"
#include "GameServices.h"
#include "LineUpPage.h"
#include "LineupBonusManager.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SlotInfo.h"

void installLineupServices() {
    GameServices::setLineupBonuses(LineupBonusManager::getInstance());
    SlotInfo::setFactionBonus(LineupBonusManager::getInstance());
}

void registerLineupScenes(SceneManager& scenes) {
    scenes.registerScene("lineuppage", "LineUpPage", LineUpPage::scene);
    scenes.registerScene("cardequippage", "CardListEquipPage", CardListEquipPage::scene);
    scenes.registerNavigation({
        {kOpenLineupPage, SceneManager::kReplace, "lineuppage", false},
        {kOpenCardEquipPage, SceneManager::kPush, "cardequippage", false},
        {kCloseCardChooser, SceneManager::kPop, nullptr, false},
    });
}
