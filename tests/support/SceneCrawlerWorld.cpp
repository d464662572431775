#include "SceneCrawlerWorld.h"

#include "DevServerFixture.h"
#include "HomePageRoad.h"
#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "UIDriver.h"
#include "base/net/NetManager.h"
#include "devserver/GameServer.h"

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
    {"vip_main_page", "onClickLeft", "the first daily gift is shown: there is none before it"},
    {"* BuyItemPage", "m_pDecreaseBtn", "the count to buy is at its least"},
    {"vip_main_page RechargeDialog", "onClickViewVIP",
     "it opens the VIP page, the one under the dialog: a switch to the scene shown does nothing"},
    {"battlescene", SceneCrawler::kWayBack, "a battle plays on to its end and then leads on by itself"},
};

const std::vector<QuietControl> kKnownDead = {
    {"homepage", "onClickLeftArrowBtn", "the demo player's heads and the open slot all show: nothing to scroll to"},
    {"homepage", "onClickRightArrowBtn", "the demo player's heads and the open slot all show: nothing to scroll to"},
    {"* FriendLineupDialog", "onClickLeftBtn", "a friend's line-up strip: its arrows show no change"},
    {"* FriendLineupDialog", "onClickRightBtn", "a friend's line-up strip: its arrows show no change"},
    {"* FriendLineupDialog", "LV 10", "a head of a friend's line-up shows nothing"},
    {"* FriendLineupDialog", "LV 10#1", "a head of a friend's line-up shows nothing"},
    {"* FriendLineupDialog", "CCMenuItemImage image 710,244 of 1024x1024#1",
     "a head of a friend's line-up shows nothing"},
    {"* PrivateChatDialog", "m_pDeleteBtn", "the chat's delete button clears nothing shown"},
    {"* LeaveMessageDialog", "CCEditBox at 320,560", "a click on the message box focuses no field"},
    {"* BugFeedbackDialog", "CCEditBox at 320,560", "a click on the report box focuses no field"},
    {"searchfriendpage", "CCEditBox at 210,760", "a click on the name box focuses no field"},
    {"taskmappage", "onClickTabBtn", "the copies' first tab: nothing seen to change"},
    {"sept_event_page", "onClickTabBtn", "the clan events' first tab: nothing seen to change"},
    {"sept_card_list_equip_page", "m_pTabBtn", "the clan card list's first tab: nothing seen to change"},
    {"sept_member_page ChatDialog", "m_tabBtn_2", "the clan chat's tab: nothing seen to change"},
    {"* ChatDialog", "m_pAvatarBtn", "the avatar on a chat line the walk sent: nothing seen to happen"},
    {"lineuppage", "onSlotKnightClicked#2",
     "the third row's knight, shown once the list is dragged: nothing seen to happen"},
    {"lineuppage", "onClickLightBtn#6",
     "the third row's skill lights, shown once the list is dragged: the tip not always seen"},
    {"lineuppage", "onClickLightBtn#7",
     "the third row's skill lights, shown once the list is dragged: the tip not always seen"},
    {"lineuppage", "onClickLightBtn#8",
     "the third row's skill lights, shown once the list is dragged: the tip not always seen"},
    {"handbookpage", "onClickFilterTab", "the handbook's first filter: nothing seen to change"},
    {"strategyrefinestonepage", "onClickGotoBtn#1", "the topic's second Go button: nothing seen to happen"},
    {"strategyequippage", "onClickGotoBtn#1", "the topic's second Go button: nothing seen to happen"},
    {"bloodbattle_mainpage", "onClickTabBtn", "the blood battle's first tab: nothing seen to change"},
    {"top_rank_page", "Arena#1", "the rankings' first tab, the one shown: nothing to change"},
    {"top_rank_page", "onClickLeftBtn", "the rankings' first page: nothing before it"},
    {"sept_main_page OperateSeptDialog", "onClickGiveContributeBtn", "the clan's give button: nothing seen to happen"},
    {"arenapage TreasureBoxTip", SceneCrawler::kWayBack, "the award box tip stays after a click on its close button"},
    {"strengthenpage", "onSelectAllClicked", "the empty strengthen page: nothing to select"},
    {"strengthenpage", "onForwardClick", "the empty strengthen page: nothing to go on with"},
    {"strengthenpage", "StrengthenTableViewCell at 320,545", "the empty strengthen page: its list holds no card"},
    {"plunderpage", "CCEditBox at 230,720",
     "the loading page takes the click while the list is asked for, 1.5 s after the entry or a tab's tap"},
    {"plunderpage", SceneCrawler::kWayBack,
     "the loading page takes every click while a list is asked for, 1.5 s after the entry or a tab's tap"},
};

const std::vector<std::pair<const char*, const char*>> kKnownUnreachable = {
    {"battlereadyscene", "no notification switches to it and no page leads there"},
    {"battlecompare", "shown inside the battle result by its line-up button, a dialog met only on the way back"},
    {"battlenextmap", "shown only when a task battle finishes the last task of a map"},
    {"strengthenanimpage", "shown only while a strengthening plays, which needs cards to spend the demo bag lacks"},
    {"compound_book_animation",
     "shown while a compound plays; the compound's start dialog opens once in a walk, so its "
     "buttons are never tapped"},
    {"blood_battle_rank_page",
     "the blood battle's ranking is offered in its second mode only, which opens at level 60; "
     "the veteran is 50"},
    {"sept_list_page",
     "the clan list opens for a player of level 40 without a clan; the veteran is in one, and "
     "leaving it in the walk would close the clan's other pages"},
};

// Each region walks the pages of its scenes; a page of another region's scene it reaches is only
// noted. The demo player's regions meet the level tips, the veteran's the functions they lock.
const std::vector<CrawlRegion> kCrawlRegions = {
    {"adventure",
     false,
     "^onClick(JianghuBtn|Jianghu|BattleBtn|Battle|CopyBtn|LootBtn|ArenaBtn|FamousGeneralBtn|BBSBtn|Btn|HomePage)$",
     {"homepage", "taskscene", "taskmappage", "taskchapterpage", "plunderpage", "lootpage", "battlescene"}},
    {"cards",
     false,
     "^(LV |onClickLineup$|onClickPackage$|onClick(Menu)?(Left|Right)ArrowBtn$|CCMenuItemImage|[0-9]+$)",
     {"homepage", "lineuppage", "cardequippage", "packagepage", "strengthenpage", "reincarnatepage",
      "changestrengthencardlistpage", "changereincarnatecardlistpage", "achievementpage", "mailpage", "friendpage",
      "searchfriendpage", "settingpage"}},
    {"activities",
     false,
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
      "vip_shop_page"}},
    {"veteran_world",
     true,
     "^onClick(ArenaBtn|CopyBtn|FamousGeneralBtn|BloodBattleBtn)$",
     {"homepage", "arenapage", "arean_rank_page", "taskmappage", "copytaskpage", "elite_copy_page",
      "bloodbattle_mainpage", "bloodbattle_monsterpage", "bloodbattle_bufferpage", "beauty_page", "beauty_rank_page",
      "battlescene"}},
    {"veteran_strip",
     true,
     "^(onClickMenuRightArrowBtn$|CCMenuItemImage image)",
     {"homepage", "sept_main_page", "sept_task_page", "sept_develop_page", "sept_member_page", "sept_event_page",
      "sept_shop_page", "sept_appoint_page", "sept_appoint_list_page", "sept_technology_page", "sept_boss_battle_page",
      "sept_card_list_equip_page", "sept_battle_main_page", "top_rank_page", "reincarnatepage"}},
    {"veteran_events",
     true,
     "^onClick(JianghuBtn|TreasureBoxBtn)$",
     {"homepage", "taskscene", "leveluppage", "activitypage", "world_boss_battle_page", "soul_shop_page"}},
};

namespace {

const char* knownCause(const std::string& scene) {
    for (const auto* list : {&kBeforeTheHomePage, &kKnownUnreachable})
        for (const auto& known : *list)
            if (scene == known.first) return known.second;
    return nullptr;
}

}  // namespace

bool startAtDemoHome(UIDriver& driver, DevServerFixture& world, ClientOptions options, bool veteran) {
    LoginHandler::getInstance()->stopKeepAlive();
    NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
    driver.stop();
    options.webBase = world.baseUrl();
    return startAtHomePage(driver, options, veteran ? veteranAccount() : demoAccount());
}

SceneCrawlSettings demoWorldCrawl(UIDriver& driver, DevServerFixture& world, const ClientOptions& options,
                                  const std::string& outputDir, bool veteran) {
    SceneCrawlSettings settings;
    settings.outputDir = outputDir;
    settings.requestsSent = [&world] { return world.server().game().received().size(); };
    settings.restartAtHome = [&driver, &world, options, veteran] {
        return startAtDemoHome(driver, world, options, veteran);
    };
    settings.quietControls = kQuietControls;
    settings.quietControls.insert(settings.quietControls.end(), kKnownDead.begin(), kKnownDead.end());
    return settings;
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
    for (unsigned i = 0; i < kSceneRegistrySize; ++i)
        if (!covered.count(kSceneRegistry[i].name) && !knownCause(kSceneRegistry[i].name))
            uncovered.push_back(kSceneRegistry[i].name);
    return uncovered;
}

std::string unreachedReport(const SceneCrawler& crawler) {
    std::string text = "\nRegistered scenes no tap reached:\n";
    const std::set<std::string> reached = crawler.reachedScenes();
    for (unsigned i = 0; i < kSceneRegistrySize; ++i) {
        const std::string name = kSceneRegistry[i].name;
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
