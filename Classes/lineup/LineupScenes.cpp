#include "LineupScenes.h"

#include "GameServices.h"
#include "LineUpPage.h"
#include "LineupBonusManager.h"
#include "SceneManager.h"
#include "SlotInfo.h"

void installLineupServices() {
    GameServices::setLineupBonuses(LineupBonusManager::getInstance());
    SlotInfo::setFactionBonus(LineupBonusManager::getInstance());
}

void registerLineupScenes(SceneManager& scenes) { scenes.registerScene("lineuppage", LineUpPage::scene); }
