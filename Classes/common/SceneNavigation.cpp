#include "SceneNavigation.h"

#include <algorithm>
#include <iterator>

#include "NotificationIds.h"
#include "SceneManager.h"

namespace {

// By id, ascending.
constexpr SceneNavigation kNavigation[] = {
    {kOpenTaskPage, SceneManager::kReplace, "taskscene", false},
    {kOpenCopyPage, SceneManager::kReplace, "copytaskpage", false},
    {kOpenPlunderPage, SceneManager::kReplace, "plunderpage", false},
    {kOpenLootPage, SceneManager::kReplace, "lootpage", false},
    {kOpenHomePage, SceneManager::kReplace, "homepage", false},
    {kOpenLineupPage, SceneManager::kReplace, "lineuppage", false},
    {kOpenStrengthenPage, SceneManager::kReplace, "strengthenpage", false},
    {kOpenAchievementPage, SceneManager::kReplace, "achievementpage", false},
    {kOpenSalesPage, SceneManager::kReplace, "salespage", false},
    {kOpenPackagePage, SceneManager::kReplace, "packagepage", false},
    {kOpenFriendPage, SceneManager::kReplace, "friendpage", false},
    {kOpenArenaPage, SceneManager::kReplace, "arenapage", false},
    {kOpenActivityPage, SceneManager::kReplace, "activitypage", false},
    {kOpenCardDrawPage, SceneManager::kReplace, "activity_pick_card_page", false},
    {kOpenCardDrawOffer, SceneManager::kReplace, "activity_pick_card_content", false},
    {kOpenBattleScene, SceneManager::kReplace, "battlescene", true},
    {kPushBattleScene, SceneManager::kPush, "battlescene", true},
    {kLeaveBattleScene, SceneManager::kPop, nullptr, false},
    {kOpenCardEquipPage, SceneManager::kPush, "cardequippage", false},
    {kCloseCardChooser, SceneManager::kPop, nullptr, false},
    {kOpenAwardScene, SceneManager::kReplace, "awardscene", true},
    {kPushBattleReadyScene, SceneManager::kPush, "battlereadyscene", true},
    {kNewMap, SceneManager::kReplace, "battlenextmap", true},
    {kOpenStrengthenAnimation, SceneManager::kPush, "strengthenanimpage", true},
    {kPopStrengthenAnimation, SceneManager::kPop, nullptr, false},
    {kCloseStrengthenAnimation, SceneManager::kPop, nullptr, false},
    {kOpenTaskMapPage, SceneManager::kReplace, "taskmappage", false},
    {kOpenChapterPage, SceneManager::kReplace, "taskchapterpage", false},
    {kOpenLevelUpPage, SceneManager::kPush, "leveluppage", true},
    {kCloseLevelUpPage, SceneManager::kPop, nullptr, false},
    {kOpenStrategyPage, SceneManager::kReplace, "strategypage", false},
    {kCloseAwardScene, SceneManager::kPop, nullptr, false},
    {kPushAwardScene, SceneManager::kPush, "awardscene", true},
    {kOpenFriendSearch, SceneManager::kPush, "searchfriendpage", false},
    {kLeaveFriendSearch, SceneManager::kPop, nullptr, false},
    {kOpenReincarnatePage, SceneManager::kReplace, "reincarnatepage", false},
    {kPopReincarnatePage, SceneManager::kPop, nullptr, false},
    {kOpenStrengthenCardChooser, SceneManager::kReplace, "changestrengthencardlistpage", false},
    {kCloseStrengthenCardChooser, SceneManager::kPop, nullptr, false},
    {kOpenReincarnateCardChooser, SceneManager::kReplace, "changereincarnatecardlistpage", false},
    {kCloseReincarnateCardChooser, SceneManager::kPop, nullptr, false},
    {kOpenMailPage, SceneManager::kReplace, "mailpage", false},
    {kOpenRoleCreation, SceneManager::kReplace, "select_hero_page", true},
    {kShowSelectedHero, SceneManager::kReplace, "select_hero_anim", true},
    {kOpenBloodBattlePage, SceneManager::kReplace, "bloodbattle_mainpage", false},
    {kOpenBloodBattleBufferPage, SceneManager::kReplace, "bloodbattle_bufferpage", false},
    {kOpenBloodBattleMonsterPage, SceneManager::kReplace, "bloodbattle_monsterpage", false},
    {kSynthesisAward, SceneManager::kPush, "compound_book_animation", true},
    {kOpenArenaRankPage, SceneManager::kReplace, "arean_rank_page", false},
    {kOpenSettingsPage, SceneManager::kReplace, "settingpage", false},
    {kOpenHandbookPage, SceneManager::kReplace, "handbookpage", false},
    {kOpenStrategyIntroduction, SceneManager::kReplace, "strategyHomepageIntroduce", false},
    {kOpenStrategyStrengthenPage, SceneManager::kReplace, "strategystrengthenpage", false},
    {kOpenBecomeStrongerPage, SceneManager::kReplace, "strategybecomestrengthpage", false},
    {kOpenStrategyAdvancePage, SceneManager::kReplace, "strategyadvantacedanpage", false},
    {kOpenStrategyBookPage, SceneManager::kReplace, "strategybookpage", false},
    {kOpenStrategyLevelUpPage, SceneManager::kReplace, "strategyleveluppage", false},
    {kOpenStrategyPhysicalPage, SceneManager::kReplace, "strategyphysicalpage", false},
    {kOpenStrategyMoneyPage, SceneManager::kReplace, "strategymoneypage", false},
    {kOpenStrategyHeroPage, SceneManager::kReplace, "strategyheropage", false},
    {kOpenStrategyRmbPage, SceneManager::kReplace, "strategyrmbpage", false},
    {kOpenStrategyEquipPage, SceneManager::kReplace, "strategyequippage", false},
    {kOpenStrategyRefineStonePage, SceneManager::kReplace, "strategyrefinestonepage", false},
    {kOpenOpeningAnimation, SceneManager::kReplace, "openAnimationPage", true},
    {kOpenBeautyPage, SceneManager::kReplace, "beauty_page", true},
    {kOpenBeautyRankPage, SceneManager::kReplace, "beauty_rank_page", true},
    {kOpenSeptMainPage, SceneManager::kReplace, "sept_main_page", false},
    {kOpenSeptTaskPage, SceneManager::kReplace, "sept_task_page", false},
    {kOpenSeptListPage, SceneManager::kReplace, "sept_list_page", false},
    {kOpenSeptMemberPage, SceneManager::kReplace, "sept_member_page", false},
    {kOpenSeptShopPage, SceneManager::kReplace, "sept_shop_page", false},
    {kOpenSeptEventPage, SceneManager::kReplace, "sept_event_page", false},
    {kOpenSeptDevelopPage, SceneManager::kReplace, "sept_develop_page", false},
    {kOpenBloodBattleRankPage, SceneManager::kReplace, "blood_battle_rank_page", true},
    {kOpenRankPage, SceneManager::kReplace, "top_rank_page", false},
    {kOpenVipPage, SceneManager::kReplace, "vip_main_page", false},
    {kOpenVipShop, SceneManager::kReplace, "vip_shop_page", false},
    {kOpenSeptAppointPage, SceneManager::kReplace, "sept_appoint_page", true},
    {kOpenSeptCandidateList, SceneManager::kReplace, "sept_appoint_list_page", false},
    {kOpenSeptTechnologyPage, SceneManager::kReplace, "sept_technology_page", false},
    {kOpenSeptBossBattlePage, SceneManager::kReplace, "sept_boss_battle_page", false},
    {kOpenWorldBossBattlePage, SceneManager::kReplace, "world_boss_battle_page", false},
    {kOpenRotaryTable, SceneManager::kReplace, "happy_rotate_page", false},
    {kOpenSoulShop, SceneManager::kReplace, "soul_shop_page", false},
    {kOpenEliteCopyPage, SceneManager::kReplace, "elite_copy_page", false},
    {kOpenSeptCardChooser, SceneManager::kPush, "sept_card_list_equip_page", false},
    {kCloseSeptCardChooser, SceneManager::kPop, nullptr, false},
    {kOpenPointBattlePage, SceneManager::kReplace, "sept_battle_main_page", false},
    {kOpenScoreShop, SceneManager::kReplace, "score_shop_page", false},
};

constexpr bool rowsAscend() {
    for (size_t row = 1; row < std::size(kNavigation); ++row) {
        if (kNavigation[row - 1].id >= kNavigation[row].id) return false;
    }
    return true;
}
static_assert(rowsAscend(), "the navigation rows go by id, ascending, each id once");

}  // namespace

const SceneNavigation* findSceneNavigation(int id) {
    auto end = std::end(kNavigation);
    auto found = std::lower_bound(std::begin(kNavigation), end, id,
                                  [](const SceneNavigation& row, int value) { return row.id < value; });
    return found != end && found->id == id ? found : nullptr;
}

std::vector<int> sceneNavigationIds() {
    std::vector<int> ids;
    for (const SceneNavigation& row : kNavigation) ids.push_back(row.id);
    return ids;
}
