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
    {"happy_rotate_page BuyItemPage", "m_pDecreaseBtn", "the count to buy is at its least"},
    {"score_shop_page BuyItemPage", "m_pDecreaseBtn", "the count to buy is at its least"},
    {"battlescene", SceneCrawler::kWayBack, "a battle plays on to its end and then leads on by itself"},
};

const std::vector<QuietControl> kKnownDead = {
    {"homepage", "onClickLeftArrowBtn", "the demo player's heads and the open slot all show: nothing to scroll to"},
    {"homepage", "onClickRightArrowBtn", "the demo player's heads and the open slot all show: nothing to scroll to"},
    {"strengthenpage", "onSelectAllClicked", "the empty strengthen page: nothing to select"},
    {"strengthenpage", "onForwardClick", "the empty strengthen page: nothing to go on with"},
    {"plunderpage", SceneCrawler::kWayBack,
     "the loading page takes every click while a list is asked for, 1.5 s after the entry or a tab's tap"},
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

namespace {

const char* knownCause(const std::string& scene) {
    for (const auto* list : {&kBeforeTheHomePage, &kKnownUnreachable})
        for (const auto& known : *list)
            if (scene == known.first) return known.second;
    return nullptr;
}

}  // namespace

bool startAtDemoHome(UIDriver& driver, DevServerFixture& world, ClientOptions options) {
    LoginHandler::getInstance()->stopKeepAlive();
    NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
    driver.stop();
    options.webBase = world.baseUrl();
    if (!driver.start(options)) return false;
    SceneManager::getInstance()->relogin(false);
    if (!enterHomePage(driver)) return false;
    // The start-up notice's alert takes every touch until it is answered.
    return answerStartupNotice(driver);
}

SceneCrawlSettings demoWorldCrawl(UIDriver& driver, DevServerFixture& world, const ClientOptions& options,
                                  const std::string& outputDir) {
    SceneCrawlSettings settings;
    settings.outputDir = outputDir;
    settings.requestsSent = [&world] { return world.server().game().received().size(); };
    settings.restartAtHome = [&driver, &world, options] { return startAtDemoHome(driver, world, options); };
    settings.quietControls = kQuietControls;
    settings.quietControls.insert(settings.quietControls.end(), kKnownDead.begin(), kKnownDead.end());
    return settings;
}

std::vector<std::string> unexpectedlyUnreached(const SceneCrawler& crawler) {
    std::vector<std::string> missing;
    const std::set<std::string> reached = crawler.reachedScenes();
    for (unsigned i = 0; i < kSceneRegistrySize; ++i)
        if (!reached.count(kSceneRegistry[i].name) && !knownCause(kSceneRegistry[i].name))
            missing.push_back(kSceneRegistry[i].name);
    return missing;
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
