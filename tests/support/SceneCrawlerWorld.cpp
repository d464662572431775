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
    {"battlescene", SceneCrawler::kWayBack, "a battle plays on to its end and then leads on by itself"},
};

const std::vector<QuietControl> kKnownDead = {
    {"homepage", "onClickLeftArrowBtn", "the line-up strip's arrows show no change with the demo player's heads"},
    {"homepage", "onClickRightArrowBtn", "the line-up strip's arrows show no change with the demo player's heads"},
    {"* FriendLineupDialog", "onClickLeftBtn", "a friend's line-up strip: its arrows show no change"},
    {"* FriendLineupDialog", "onClickRightBtn", "a friend's line-up strip: its arrows show no change"},
    {"* FriendLineupDialog", "LV 10", "a head of a friend's line-up shows nothing"},
    {"* FriendLineupDialog", "CCMenuItemImage image 710,244 of 1024x1024#1",
     "a head of a friend's line-up shows nothing"},
    {"* PrivateChatDialog", "m_pDeleteBtn", "the chat's delete button clears nothing shown"},
    {"* LeaveMessageDialog", "CCEditBox at 320,560", "a click on the message box focuses no field"},
    {"settingpage BugFeedbackDialog", "CCEditBox at 320,560", "a click on the report box focuses no field"},
    {"searchfriendpage", "CCEditBox at 210,760", "a click on the name box focuses no field"},
    {"taskmappage", "onClickTabBtn", "the copies' first tab: nothing seen to change"},
    {"sept_event_page", "onClickTabBtn", "the clan events' first tab: nothing seen to change"},
    {"sept_card_list_equip_page", "m_pTabBtn", "the clan card list's first tab: nothing seen to change"},
    {"sept_member_page ChatDialog", "m_tabBtn_2", "the clan chat's tab: nothing seen to change"},
    {"lineuppage", "onClickLightBtn#3", "the veteran's line-up: a skill light shows no tip"},
    {"lineuppage", "onClickLightBtn#4", "the veteran's line-up: a skill light shows no tip"},
    {"strengthenpage", "onSelectAllClicked", "the empty strengthen page: nothing to select"},
    {"strengthenpage", "onForwardClick", "the empty strengthen page: nothing to go on with"},
    {"plunderpage", "CCEditBox at 230,720",
     "the waiting spinner stays over the page once its list is in and takes the click"},
    {"changestrengthencardlistpage", "onCellAvatarClick", "a card's avatar in the list shows nothing"},
    {"changestrengthencardlistpage", "onCellAvatarClick#1", "a card's avatar in the list shows nothing"},
    {"changestrengthencardlistpage", "onCellAvatarClick#2", "a card's avatar in the list shows nothing"},
    {"changestrengthencardlistpage", "onCellAvatarClick#3", "a card's avatar in the list shows nothing"},
    {"changestrengthencardlistpage", "onCellAvatarClick#4", "a card's avatar in the list shows nothing"},
    {"plunderpage", SceneCrawler::kWayBack,
     "the waiting spinner stays over the page once its list is in and takes every click, the bottom menu's too"},
    {"activitypage", SceneCrawler::kWayBack, "the bottom menu's home button takes no click"},
    {"happy_rotate_page BuyItemPage", SceneCrawler::kWayBack, "the buy dialog has no close button"},
};

namespace {

const char kClan[] = "the home page's Clan button does nothing";
const char kRank[] = "the ranking buttons (home page, Beauty page) do nothing";
const char kLevel[] = "the demo player is level 12: the arena needs 30, copies 20";
const char kStrategy[] = "the strategy page's entries are blank or empty";
const char kPlaying[] = "shown only while a battle, a strengthening or a compound plays to its end";
const char kWorldEvents[] = "the demo world runs no blood battle and no world boss";
const char kDeeper[] = "its entry lies past the first slot a strip moves on by, or deeper than one revealing tap";

}  // namespace

const std::vector<std::pair<const char*, const char*>> kKnownUnreachable = {
    {"sept_main_page", kClan},
    {"sept_task_page", kClan},
    {"sept_develop_page", kClan},
    {"sept_member_page", kClan},
    {"sept_list_page", kClan},
    {"sept_event_page", kClan},
    {"sept_shop_page", kClan},
    {"sept_appoint_page", kClan},
    {"sept_appoint_list_page", kClan},
    {"sept_technology_page", kClan},
    {"sept_boss_battle_page", kClan},
    {"sept_card_list_equip_page", kClan},
    {"sept_battle_main_page", kClan},
    {"beauty_rank_page", kRank},
    {"top_rank_page", kRank},
    {"arenapage", kLevel},
    {"arean_rank_page", kLevel},
    {"copytaskpage", kLevel},
    {"elite_copy_page", kLevel},
    {"strategyHomepageIntroduce", kStrategy},
    {"strategystrengthenpage", kStrategy},
    {"strategyleveluppage", kStrategy},
    {"strategymoneypage", kStrategy},
    {"strategyrmbpage", kStrategy},
    {"strategyequippage", kStrategy},
    {"strategyheropage", kStrategy},
    {"strategyphysicalpage", kStrategy},
    {"strategyadvantacedanpage", kStrategy},
    {"strategybookpage", kStrategy},
    {"strategybecomestrengthpage", kStrategy},
    {"strategyrefinestonepage", kStrategy},
    {"awardscene", kPlaying},
    {"battlereadyscene", kPlaying},
    {"battlecompare", kPlaying},
    {"battlenextmap", kPlaying},
    {"leveluppage", kPlaying},
    {"strengthenanimpage", kPlaying},
    {"compound_book_animation", kPlaying},
    {"bloodbattle_mainpage", kWorldEvents},
    {"bloodbattle_bufferpage", kWorldEvents},
    {"bloodbattle_monsterpage", kWorldEvents},
    {"blood_battle_rank_page", kWorldEvents},
    {"world_boss_battle_page", kWorldEvents},
    {"settingpage", kDeeper},
    {"friendpage", kDeeper},
    {"searchfriendpage", kDeeper},
    {"handbookpage", kDeeper},
    {"vip_shop_page", kDeeper},
    {"soul_shop_page", kDeeper},
    {"activity_pick_card_content", kDeeper},
};

const std::vector<CrawlRegion> kCrawlRegions = {
    {"adventure",
     false,
     "^onClick(JianghuBtn|Jianghu|BattleBtn|Battle|CopyBtn|LootBtn|ArenaBtn|FamousGeneralBtn|BBSBtn|Btn|HomePage)$",
     {}},
    {"cards",
     false,
     "^(LV |onClickLineup$|onClickPackage$|onClick(Menu)?(Left|Right)ArrowBtn$|CCMenuItemImage|[0-9]+$)",
     {}},
    {"activities",
     false,
     "^onClick(BloodBattleBtn|PickCardBtn|StrategyBtn|TreasureBoxBtn|DoubleExpBtn|SevendayGiftBtn|ActivityBtn[0-9]|"
     "VIPBtn|DailyLiveBtn|HappyTableBtn|Shop)$",
     {}},
    {"veteran_world", true, "^onClick(ArenaBtn|CopyBtn|FamousGeneralBtn|BloodBattleBtn)$", {}},
    {"veteran_strip", true, "^(onClickMenuRightArrowBtn$|CCMenuItemImage image)", {}},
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
    if (!driver.start(options)) return false;
    SceneManager::getInstance()->relogin(false);
    const bool home = veteran ? enterHomePageAs(driver, DevServerFixture::veteranUuid(),
                                                DevServerFixture::veteranEmail(), DevServerFixture::veteranPassword())
                              : enterHomePage(driver);
    if (!home) return false;
    // The start-up notice's alert takes every touch until it is answered.
    return answerStartupNotice(driver);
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
