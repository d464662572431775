#include "SceneCrawlerWorld.h"

#include "DevServerFixture.h"
#include "HomePageRoad.h"
#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "SceneManager.h"
#include "StrengthenPage.h"
#include "UIDriver.h"
#include "testsupport/ClientScenes.h"
#include "base/net/NetManager.h"
#include "brel.pb.h"
#include "devserver/GameServer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"

#include <algorithm>

namespace testsupport {

const std::vector<std::pair<const char*, const char*>> kBeforeTheHomePage = {
    {"loading_scene", "the start-up, before the login"},
    {"openAnimationPage", "the opening a new role is shown once"},
    {"select_hero_page", "a new role picks its hero once"},
    {"select_hero_anim", "the picked hero is presented once"},
};

const std::vector<QuietControl> kQuietControls = {
    {"reincarnatepage", "onTabItemClick", "the tab is the one already shown"},
    {"reincarnatepage", "onTabItemClick#1", "the tab is the one already shown"},
    {"homepage", "onClickMenuLeftArrowBtn", "the function strip already shows its first slot"},
    {"homepage", "onClickHomePage", "the home page is shown: its home button opens the page shown"},
    {"beauty_page", "onClickLeftBtn", "the first beauty is shown: the list is held at its first page"},
    {"vip_main_page", "onClickLeft", "the first daily gift is shown: there is none before it"},
    {"* BuyItemPage", "m_pDecreaseBtn", "the count to buy is at its least"},
    {"vip_main_page RechargeDialog", "onClickViewVIP",
     "it opens the VIP page, the one under the dialog: a switch to the scene shown does nothing"},
    {"battlescene", SceneCrawler::kWayBack, "a battle plays on to its end, and a touch then leads on"},
    // A tap on the tab already shown builds the same list again, or does nothing at all.
    {"taskmappage", "onClickTabBtn", "the tab of the copies shown: a tab equal to the mode changes nothing"},
    {"sept_event_page", "onClickTabBtn", "the events' tab shown: the tab equal to the current one does nothing"},
    {"bloodbattle_mainpage", "onClickTabBtn", "the mode shown: the tab equal to the mode does nothing"},
    {"top_rank_page", "Arena#1", "the arena ranking shown: the tab of the current kind does nothing"},
    {"vip_main_page", "onTabItemClick", "the first tab shown: the tab equal to the current one does nothing"},
    {"vip_shop_page", "onTabItemClick", "the tab shown: the tab equal to the current one does nothing"},
    {"score_shop_page", "onClickTabBtn", "the first tab shown: its list is built again with the same rows"},
    {"salespage", "onTabItemClick", "the first tab shown: the same rows are built again and slide in to their places"},
    {"soul_shop_page", "onClickTabBtn", "the first tab shown: its list is built again with the same rows"},
    {"sept_shop_page", "onClickTabBtn", "the first tab shown: its list is built again with the same rows"},
    {"sept_card_list_equip_page", "m_pTabBtn", "the page's only tab, shown selected: it has no call-back"},
    {"handbookpage", "onClickFilterTab", "the filter shown: its list is built again with the same rows"},
    {"* ChatDialog", "m_tabBtn_1", "the world tab shown: a tab menu's selected tab takes no tap"},
    {"mailpage", "onTabItemClick", "the tab of all mails shown: a tab menu's selected tab takes no tap"},
    {"packagepage", "onTabItemClick", "the knights' tab shown: a tab menu's selected tab takes no tap"},
    {"changestrengthencardlistpage", "onTabItemClick",
     "the knights' tab shown: a tab menu's selected tab takes no tap"},
    {"achievementpage", "onTabItemClick", "the tab of all goals shown: a tab menu's selected tab takes no tap"},
    {"plunderpage", "onClick", "the challenge list's tab shown: a tab menu's selected tab takes no tap"},
    {"handbookpage", "onClickTabMenu", "the knights' tab shown: a tab menu's selected tab takes no tap"},
    // Strips that show all they hold, or stand at their start.
    {"homepage", "onClickLeftArrowBtn", "the demo player's heads and the open slot fit the strip: nothing to scroll"},
    {"homepage", "onClickRightArrowBtn", "the demo player's heads and the open slot fit the strip: nothing to scroll"},
    {"top_rank_page", "onClickLeftBtn", "the tab strip stands at its first tab: scrolling back moves nothing"},
    {"* FriendLineupDialog", "onClickRightBtn",
     "the strip shows every head of the friend's line-up: scrolling it moves nothing"},
    {"* FriendLineupDialog", "onClickLeftBtn", "the strip stands at its first head: scrolling back moves nothing"},
    {"* FriendLineupDialog", "LV 10#1", "the head shown already: selecting it again shows the same knight"},
    {"* FriendLineupDialog", "LV 30#1",
     "the ranked player's head shown already: selecting it again shows the same knight"},
    {"* FriendLineupDialog", "CCMenuItemImage image 456,234 of 1024x1024#1",
     "the lock cell at the strip's end does nothing"},
    // The line-up's rows brought in by a drag are cells the list used for other rows: a name may fall
    // on the locked row, whose buttons, of no slot, are ignored.
    {"lineuppage", "onSlotKnightClicked#2", "the locked row's knight place: a place of no slot is ignored"},
    {"lineuppage", "onClickLightBtn#6", "the locked row's light: nothing without a slot"},
    {"lineuppage", "onClickLightBtn#7", "the locked row's light: nothing without a slot"},
    {"lineuppage", "onClickLightBtn#8", "the locked row's light: nothing without a slot"},
    {"* PrivateChatDialog", "m_pDeleteBtn",
     "the conversation is empty already: deleting it leaves the dialog open and empty, as it was"},
    {"* BeautyRuleDialog", "the list at 320,470", "the rules' text: a tap on it does nothing"},
    {"* RuleTextDialog", "the list at 320,470", "the rules' text: a tap on it does nothing"},
    // The chat's first line is the one the walk sent.
    {"* ChatDialog", "m_pAvatarBtn", "the avatar of the player's own line opens no chat"},
    // The demo player's strengthen page opens without a card chosen.
    {"strengthenpage", "onSelectAllClicked", "no card is chosen: there is no material list to select from"},
    // The task page's boss dialogue: its "!" is a blinking hint, no button, and the dialogue shows the
    // first line of its conversation only; a tap on either leads nowhere.
    {"taskscene", "m_pBossTips",
     "the boss dialogue's \"!\" is a blinking hint, and the dialogue shows its first line only"},
    // The strategy table's refining row leads nowhere in this edition (destination code 33).
    {"strategyrefinestonepage", "onClickGotoBtn#1", "the refining row's destination code leads to no page"},
};

const std::map<std::string, std::string> kRoadsTakenOnce = {
    {"achievementpage ConfirmDialog", "an achievement's reward is claimed once, and the demo player has one to claim"},
    {"leveluppage", "the veteran is a task's experience short of his next level: he rises to it once"},
    {"lootpage CompoundStartBookDialog",
     "the compound offers a shield while none runs: the seal the plunder page's dialog used runs for its hours"},
};

const std::map<std::string, std::string> kRoadsAfterACoolDown = {
    {"sept_battle_main_page ConfirmDialog",
     "the clan battle's point asks before a move to another point only once the minute's cool-down of the last "
     "fight is over; answered, it is not asked again"},
};

const std::vector<QuietControl> kKnownDead = {};

const std::vector<std::pair<const char*, const char*>> kKnownUnreachable = {};

// Each region walks the pages of its scenes; a page of another region's scene it reaches is only
// noted. The demo player's regions meet the level tips, the veteran's the functions they lock.
const std::vector<CrawlRegion> kCrawlRegions = {
    {"adventure",
     demoAccount,
     "^onClick(JianghuBtn|Jianghu|BattleBtn|Battle|CopyBtn|LootBtn|ArenaBtn|FamousGeneralBtn|BBSBtn|Btn|HomePage)$",
     {"homepage", "taskscene", "taskmappage", "taskchapterpage", "plunderpage", "lootpage", "battlescene",
      "battlecompare", "compound_book_animation"},
     {},
     {}},
    {"cards",
     demoAccount,
     "^(LV |onClickLineup$|onClickPackage$|onClick(Menu)?(Left|Right)ArrowBtn$|CCMenuItemImage)",
     {"homepage", "lineuppage", "cardequippage", "packagepage", "strengthenpage", "reincarnatepage",
      "changestrengthencardlistpage", "changereincarnatecardlistpage", "achievementpage", "mailpage", "friendpage",
      "searchfriendpage", "settingpage", "strengthenanimpage"},
     {"searchfriendpage MakeFriendDialog"},
     {}},
    {"activities",
     demoAccount,
     "^onClick(BloodBattleBtn|PickCardBtn|StrategyBtn|TreasureBoxBtn|DoubleExpBtn|SevendayGiftBtn|ActivityBtn[0-9]|"
     "VIPBtn|DailyLiveBtn|HappyTableBtn|Shop)$",
     {"homepage",
      "beauty_page",
      "activity_pick_card_page",
      "activity_pick_card_content",
      "strategypage",
      "handbookpage",
      "strategyHomepageIntroduce",
      "strategystrengthenpage",
      "strategyleveluppage",
      "strategymoneypage",
      "strategyrmbpage",
      "strategyequippage",
      "strategyheropage",
      "strategyphysicalpage",
      "strategyadvantacedanpage",
      "strategybookpage",
      "strategybecomestrengthpage",
      "strategyrefinestonepage",
      "activitypage",
      "happy_rotate_page",
      "score_shop_page",
      "salespage",
      "awardscene",
      "vip_main_page",
      "vip_shop_page"},
     {"vip_shop_page ConfirmDialog"},
     {}},
    {"veteran_world",
     veteranAccount,
     "^onClick(ArenaBtn|CopyBtn|FamousGeneralBtn|BloodBattleBtn)$",
     {"homepage", "arenapage", "arean_rank_page", "taskmappage", "copytaskpage", "elite_copy_page",
      "bloodbattle_mainpage", "bloodbattle_monsterpage", "bloodbattle_bufferpage", "beauty_page", "beauty_rank_page",
      "battlereadyscene", "battlescene"},
     {},
     {{"battlescene", "an arena challenge starts the arena's cool-down: the next fight waits for it to run out"},
      {"bloodbattle_monsterpage",
       "the blood battle offers its buffs every third stage from the fourth on: the stage's monsters come after "
       "them"}}},
    {"veteran_strip",
     veteranAccount,
     "^(onClickMenuRightArrowBtn$|CCMenuItemImage image)",
     {"homepage", "sept_main_page", "sept_task_page", "sept_develop_page", "sept_member_page", "sept_event_page",
      "sept_shop_page", "sept_appoint_page", "sept_appoint_list_page", "sept_technology_page", "sept_boss_battle_page",
      "sept_card_list_equip_page", "sept_battle_main_page", "top_rank_page", "reincarnatepage"},
     {},
     {{"sept_card_list_equip_page",
       "the veteran's own free places, one in each clan line-up, take the first two cards the walk chooses: a place "
       "filled leads to its card instead"}}},
    {"elder",
     elderAccount,
     // The task page, the blood battle and the function strip's clan slot.
     "^onClick(JianghuBtn|FamousGeneralBtn)$|^CCMenuItemImage image 666,362 of",
     {"homepage", "sept_list_page", "bloodbattle_mainpage", "blood_battle_rank_page", "taskscene", "battlescene",
      "battlenextmap"},
     {},
     {{"battlescene",
       "the elder's fight wins the map's last task and opens the next map, whose first task moves on by steps without "
       "one"}}},
    {"veteran_events",
     veteranAccount,
     "^onClick(JianghuBtn|TreasureBoxBtn)$",
     {"homepage", "taskscene", "leveluppage", "activitypage", "world_boss_battle_page", "soul_shop_page"},
     {},
     {}},
};

namespace {

// The strengthen page met first without a card shows its material and its Strengthen button only
// once a card is chosen, and strengthens only once a material is chosen too.
std::string strengthenState(engine::CCScene* scene) {
    auto* page = scene ? dynamic_cast<StrengthenPage*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    if (!page || !page->getTarget()) return "";
    return page->getSelectedIds().empty() ? "with a card" : "with a card and its material";
}

const char* knownCause(const std::string& scene) {
    for (const auto* list : {&kBeforeTheHomePage, &kKnownUnreachable})
        for (const auto& known : *list)
            if (scene == known.first) return known.second;
    return nullptr;
}

}  // namespace

bool startAtDemoHome(UIDriver& driver, DevServerFixture& world, ClientOptions options, const PlayerAccount& player) {
    LoginHandler::getInstance()->stopKeepAlive();
    NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
    driver.stop();
    options.webBase = world.baseUrl();
    return startAtHomePage(driver, options, player);
}

size_t requestsOfTaps(DevServerFixture& world) {
    const std::vector<devserver::Frame> received = world.server().game().received();
    return size_t(std::count_if(received.begin(), received.end(), [](const devserver::Frame& frame) {
        return frame.command != brel::ID_C2S_KeepAlive && frame.command != brel::ID_C2S_GetTime;
    }));
}

SceneCrawlSettings demoWorldCrawl(UIDriver& driver, DevServerFixture& world, const ClientOptions& options,
                                  const std::string& outputDir, const PlayerAccount& player) {
    SceneCrawlSettings settings;
    settings.outputDir = outputDir;
    settings.requestsSent = [&world] { return requestsOfTaps(world); };
    settings.serverBusy = [&world] { return world.server().game().busy(); };
    settings.restartAtHome = [&driver, &world, options, player] {
        return startAtDemoHome(driver, world, options, player);
    };
    settings.pageVariant = strengthenState;
    settings.roadsTakenOnce = kRoadsTakenOnce;
    settings.roadsTakenOnce.insert(kRoadsAfterACoolDown.begin(), kRoadsAfterACoolDown.end());
    settings.quietControls = kQuietControls;
    settings.quietControls.insert(settings.quietControls.end(), kKnownDead.begin(), kKnownDead.end());
    return settings;
}

std::map<std::string, std::string> roadsTakenOnceIn(const CrawlRegion& region) {
    std::map<std::string, std::string> roads = kRoadsTakenOnce;
    roads.insert(region.roadsEnded.begin(), region.roadsEnded.end());
    roads.insert(kRoadsAfterACoolDown.begin(), kRoadsAfterACoolDown.end());
    return roads;
}

std::vector<std::string> unreachedOf(const SceneCrawler& crawler, const CrawlRegion& region) {
    std::vector<std::string> missing;
    const std::set<std::string> reached = crawler.reachedScenes();
    for (const char* scene : region.scenes)
        if (!reached.count(scene)) missing.push_back(scene);
    return missing;
}

std::vector<std::string> uncoveredScenes() {
    std::set<std::string> covered;
    for (const CrawlRegion& region : kCrawlRegions) covered.insert(region.scenes.begin(), region.scenes.end());
    std::vector<std::string> uncovered;
    for (const ClientScene& entry : kClientScenes)
        if (!covered.count(entry.name) && !knownCause(entry.name)) uncovered.push_back(entry.name);
    return uncovered;
}

std::string unreachedReport(const SceneCrawler& crawler) {
    std::string text = "\nRegistered scenes no tap reached:\n";
    const std::set<std::string> reached = crawler.reachedScenes();
    for (const ClientScene& entry : kClientScenes) {
        const std::string name = entry.name;
        if (reached.count(name)) continue;
        const char* cause = knownCause(name);
        text += "   " + name + (cause ? std::string(" (known: ") + cause + ")" : "") + "\n";
    }
    text += "\nReached now, to take off kKnownUnreachable:\n";
    for (const auto& known : kKnownUnreachable)
        if (reached.count(known.first)) text += std::string("   ") + known.first + "\n";
    return text;
}

}  // namespace testsupport
