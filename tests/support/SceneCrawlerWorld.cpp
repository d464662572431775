#include "SceneCrawlerWorld.h"

#include "DevServerFixture.h"
#include "HomePageRoad.h"
#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "UIDriver.h"
#include "UIKit/UIAlertView.h"
#include "base/net/NetManager.h"
#include "devserver/GameServer.h"

namespace testsupport {

const std::vector<std::pair<const char*, const char*>> kBeforeTheHomePage = {
    {"loading_scene", "the start-up, before the login"},
    {"openAnimationPage", "the opening a new role is shown once"},
    {"select_hero_page", "a new role picks its hero once"},
    {"select_hero_anim", "the picked hero is presented once"},
};

const std::vector<QuietControl> kQuietControls = {};

const std::vector<QuietControl> kKnownDead = {};

const std::vector<std::pair<const char*, const char*>> kKnownUnreachable = {};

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
    return driver.stepUntil(
        [&] {
            if (UIAlertView* alert = driver.visibleAlert(); alert && !alert->buttonTitles().empty())
                driver.answerAlert(alert->buttonTitles().front());
            return driver.visibleAlert() == nullptr;
        },
        "the start-up notice answered");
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
    return text;
}

}  // namespace testsupport
