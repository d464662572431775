#include "SeptScenes.h"

#include "DataManager.h"
#include "DialogRouter.h"
#include "SceneManager.h"
#include "SeptAppointMemberListPage.h"
#include "SeptAppointPage.h"
#include "SeptBattleMainPage.h"
#include "SeptBossBattlePage.h"
#include "SeptCardListEquipPage.h"
#include "SeptDataManager.h"
#include "SeptDetailInfo.h"
#include "SeptDevelopPage.h"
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
    scenes.registerScene("sept_list_page", SeptListPage::scene);
    scenes.registerScene("sept_main_page", SeptMainPage::scene);
    scenes.registerScene("sept_member_page", SeptMemberPage::scene);
    scenes.registerScene("sept_appoint_page", SeptAppointPage::scene);
    scenes.registerScene("sept_appoint_list_page", SeptAppointMemberListPage::scene);
    scenes.registerScene("sept_technology_page", SeptTechnologyPage::scene);
    scenes.registerScene("sept_battle_main_page", SeptBattleMainPage::scene);
    scenes.registerScene("sept_event_page", SeptEventPage::scene);
    scenes.registerScene("sept_card_list_equip_page", SeptCardListEquipPage::scene);
    scenes.registerScene("sept_shop_page", SeptShopPage::scene);
    scenes.registerScene("sept_develop_page", SeptDevelopPage::scene);
    scenes.registerScene("sept_boss_battle_page", SeptBossBattlePage::scene);
    DialogRouter::setOpener(DialogRouter::kSeptDonateDialog, [] { SeptDonateDialog::open(); });
    DialogRouter::setOpener<DataManager::Item>(DialogRouter::kSeptDonateNumDialog, &openDonateNumDialog);
    UserInfo::setClanStandingSource(clanStanding);
}
