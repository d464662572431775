#pragma once

#include "ClientOptions.h"
#include "HomePageRoad.h"
#include "SceneCrawler.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class DevServerFixture;
class UIDriver;

// The scene crawler's walk over the demo world, as the crawler test and the headless tour play it.

// Controls that, in the demo player's state, rightly show nothing when tapped.
extern const std::vector<QuietControl> kQuietControls;
// Scenes a player meets only before the home page, on a new player's road (the start-up, the
// opening, hero selection), which the player-road test walks by taps.
extern const std::vector<std::pair<const char*, const char*>> kBeforeTheHomePage;
// Pages whose road the game's rules let a player take once, with the rule
// (SceneCrawlSettings::roadsTakenOnce).
extern const std::map<std::string, std::string> kRoadsTakenOnce;
// Pages whose road a cool-down opens only once it has run out: the walk meets them or not as its
// frames fall against the cool-down's end, and takes them once when it does.
extern const std::map<std::string, std::string> kRoadsAfterACoolDown;
// ---- To be emptied as the pages are mended ----
// Controls that do nothing today, with the cause.
extern const std::vector<QuietControl> kKnownDead;
// Scenes no tap leads to today, with the cause.
extern const std::vector<std::pair<const char*, const char*>> kKnownUnreachable;
// ---- end of the lists to empty ----

// One region of the game the walk covers in a test of its own: the home page's buttons into it,
// the account that walks it, and the scenes a player reaches there by taps.
struct CrawlRegion {
    const char* name;
    // The account that walks it: the demo player (level 12, whose locked functions show their level
    // tips), the veteran (every function open) or the elder (level 60, without a clan).
    PlayerAccount (*player)();
    // SceneCrawlSettings::homeControls.
    const char* homeControls;
    std::vector<const char*> scenes;
    // Pages whose road the walk's own taps spend (the players a friend request goes to, the
    // material a strengthening takes): their controls are tapped all the same.
    std::vector<const char*> spentRoads;
    // Pages whose road a game rule ends once the region's walk has taken it (a challenge's
    // cool-down), with the rule: roads taken once in this region only.
    std::map<std::string, std::string> roadsEnded;
};
extern const std::vector<CrawlRegion> kCrawlRegions;

// Starts the client (again, when it runs) with the options pointed at the world and walks it to
// the home page of the account's player, the start-up notice answered. False with the reason in the
// driver's lastError().
bool startAtDemoHome(UIDriver& driver, DevServerFixture& world, ClientOptions options,
                     const PlayerAccount& player = demoAccount());

// The roads taken once on the region's walk: those of every walk and the region's own, and those
// a cool-down opens.
std::map<std::string, std::string> roadsTakenOnceIn(const CrawlRegion& region);

// The settings of the walk: screenshots and report into the directory, requests counted on the
// world, the client started again on it (as the account's player) as the last way back, both lists
// of quiet controls.
// The requests the world's game server has received that a tap may have asked: all but the
// client's own on a timer (the keep-alive, the clock's sync).
size_t requestsOfTaps(DevServerFixture& world);
SceneCrawlSettings demoWorldCrawl(UIDriver& driver, DevServerFixture& world, const ClientOptions& options,
                                  const std::string& outputDir, const PlayerAccount& player = demoAccount());

// The region's scenes the walk did not reach.
std::vector<std::string> unreachedOf(const SceneCrawler& crawler, const CrawlRegion& region);
// The registered scenes no region names and no list tells the cause for.
std::vector<std::string> uncoveredScenes();
// The report's last part: every registered scene the walk did not reach, the known ones with
// their cause.
std::string unreachedReport(const SceneCrawler& crawler);

}  // namespace testsupport
