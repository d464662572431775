#include "SeptScenes.h"

#include "DataManager.h"
#include "DialogRouter.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SeptAppointMemberListPage.h"
#include "SeptAppointPage.h"
#include "SeptBattleMainPage.h"
#include "SeptBossBattlePage.h"
#include "SeptCardListEquipPage.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptDevelopPage.h"
#include "SeptLineupCalculator.h"
#include "SeptSlotManager.h"
#include "SeptDonateDialog.h"
#include "SeptDonateNumDialog.h"
#include "SeptEventPage.h"
#include "SeptListPage.h"
#include "SeptMainPage.h"
#include "SeptMemberPage.h"
#include "SeptShopPage.h"
#include "SeptTechnologyPage.h"
#include "UserInfo.h"

namespace {

void openDonateNumDialog(const DataManager::Item& held) {
    SeptDonateNumDialog* dialog = SeptDonateNumDialog::createWithCCBI(SeptDonateNumDialog::layoutFile());
    if (!dialog) return;
    dialog->refresh();
    dialog->setItem(held);
    dialog->showDialog();
}

// The player's contribution and exploit in the clan, for the information bar.
bool clanStanding(int& contribution, int& exploit) {
    const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo();
    if (!sept) return false;
    contribution = sept->getMyContribute();
    exploit = sept->getMyExploit();
    return true;
}

}  // namespace

void registerSeptScenes(SceneManager& scenes) {
    // The clan's slots read their card copies and faction rates from the start, before a clan page
    // has made the slot manager or the calculator.
    SeptSlotInfo::setClanCards(SeptSlotManager::getInstance());
    SeptSlotInfo::setClanFactionBonus(SeptLineupCalculator::getInstance());
    scenes.registerScene("sept_list_page", "SeptListPage", SeptListPage::scene);
    scenes.registerScene("sept_main_page", "SeptMainPage", SeptMainPage::scene);
    scenes.registerScene("sept_member_page", "SeptMemberPage", SeptMemberPage::scene);
    scenes.registerScene("sept_appoint_page", "SeptAppointPage", SeptAppointPage::scene);
    scenes.registerScene("sept_appoint_list_page", "SeptAppointMemberListPage", SeptAppointMemberListPage::scene);
    scenes.registerScene("sept_technology_page", "SeptTechnologyPage", SeptTechnologyPage::scene);
    scenes.registerScene("sept_battle_main_page", "SeptBattleMainPage", SeptBattleMainPage::scene);
    scenes.registerScene("sept_event_page", "SeptEventPage", SeptEventPage::scene);
    scenes.registerScene("sept_card_list_equip_page", "SeptCardListEquipPage", SeptCardListEquipPage::scene);
    scenes.registerScene("sept_shop_page", "SeptShopPage", SeptShopPage::scene);
    scenes.registerScene("sept_develop_page", "SeptDevelopPage", SeptDevelopPage::scene);
    scenes.registerScene("sept_boss_battle_page", "SeptBossBattlePage", SeptBossBattlePage::scene);
    scenes.registerNavigation({
        {kOpenSeptMainPage, SceneManager::kReplace, "sept_main_page", false},
        {kOpenSeptListPage, SceneManager::kReplace, "sept_list_page", false},
        {kOpenSeptMemberPage, SceneManager::kReplace, "sept_member_page", false},
        {kOpenSeptShopPage, SceneManager::kReplace, "sept_shop_page", false},
        {kOpenSeptEventPage, SceneManager::kReplace, "sept_event_page", false},
        {kOpenSeptDevelopPage, SceneManager::kReplace, "sept_develop_page", false},
        {kOpenSeptAppointPage, SceneManager::kReplace, "sept_appoint_page", true},
        {kOpenSeptCandidateList, SceneManager::kReplace, "sept_appoint_list_page", false},
        {kOpenSeptTechnologyPage, SceneManager::kReplace, "sept_technology_page", false},
        {kOpenSeptBossBattlePage, SceneManager::kReplace, "sept_boss_battle_page", false},
        {kOpenSeptCardChooser, SceneManager::kPush, "sept_card_list_equip_page", false},
        {kCloseSeptCardChooser, SceneManager::kPop, nullptr, false},
        {kOpenPointBattlePage, SceneManager::kReplace, "sept_battle_main_page", false},
    });
    DialogRouter::setOpener(DialogRouter::kSeptDonateDialog, [] { SeptDonateDialog::open(); });
    DialogRouter::setOpener<DataManager::Item>(DialogRouter::kSeptDonateNumDialog, &openDonateNumDialog);
    UserInfo::setClanStandingSource(clanStanding);
}
