#include "ActivityMenuEntries.h"

#include "ActivityConfigTable.h"
#include "ActivityDataManager.h"
#include "DataManager.h"
#include "MonthCardModel.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "SevenGiftDataManager.h"

namespace ActivityMenuEntries {

namespace {

const int kFirstChargeTab = 2, kSevenDayTab = 1, kBattleTab = 4;
const int kGuardGoddessLevel = 15, kWorldBossLevel = 35;
const unsigned kGuardGoddessText = 45055, kWorldBossText = 99958, kFirstChargeText = 99960, kMonthCardText = 32055,
               kSevenDayText = 99959;
const char kPictureDir[] = "mainresource/activity/";

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string typePicture(int type) {
    return kPictureDir + std::string("activity_") + std::to_string(type) + "_icon.png";
}

}  // namespace

std::vector<ActivityMenuEntry> listConfigured(int tab, int level, bool recharged) {
    std::vector<ActivityMenuEntry> entries;
    const ActivityConfigTable* table = ActivityConfigTable::getInstance();
    const ActivityDataManager* states = ActivityDataManager::getInstance();
    for (int type : table->getShownActivityTypes(unsigned(level)))
        if (!states->isActivityGroupFinished(type) && table->getTagByType(type) == tab)
            entries.push_back({typePicture(type), type, type, table->getComment0ByType(type), -1});
    if (tab == kBattleTab) {
        if (level >= kGuardGoddessLevel)
            entries.push_back({typePicture(kGuardGoddess), kGuardGoddess, kGuardGoddess, text(kGuardGoddessText), -1});
        if (level >= kWorldBossLevel)
            entries.push_back({kPictureDir + std::string("activity_world_boss.png"), kWorldBoss, kWorldBoss,
                               text(kWorldBossText), 0});
    }
    if (tab == kFirstChargeTab) {
        if (!recharged)
            entries.push_back({kPictureDir + std::string("activity_rechange_icon.png"), kFirstCharge, kFirstCharge,
                               text(kFirstChargeText), 0});
        if (MonthCardModel::getInstance()->isActivityOpen())
            entries.push_back({kPictureDir + std::string("activity_icon_month_card.png"), kMonthCard, kMonthCard,
                               text(kMonthCardText), 0});
    }
    return entries;
}

std::vector<ActivityMenuEntry> list(int tab) {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    std::vector<ActivityMenuEntry> entries = listConfigured(tab, role.level, role.recharge_count > 0);
    for (ActivityMenuEntry& entry : listServerActivities(tab)) entries.push_back(std::move(entry));
    if (tab == kSevenDayTab && !SevenGiftDataManager::getInstance()->isAllFinished())
        entries.push_back({kPictureDir + std::string("activity_seven_day_icon.png"), kSevenDayGift, kSevenDayGift,
                           text(kSevenDayText), 0});
    return entries;
}

int tabListing(int tag) {
    for (int tab : {kSevenDayTab, kFirstChargeTab, kBattleTab})
        for (const ActivityMenuEntry& entry : list(tab))
            if (entry.tag == tag) return tab;
    return kBattleTab;
}

}  // namespace ActivityMenuEntries
