#pragma once

#include "ClientOptions.h"
#include "SceneCrawler.h"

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
// ---- To be emptied as the pages are mended ----
// Controls that do nothing today, with the cause.
extern const std::vector<QuietControl> kKnownDead;
// Scenes no tap leads to today, with the cause.
extern const std::vector<std::pair<const char*, const char*>> kKnownUnreachable;
// ---- end of the lists to empty ----

// Starts the client (again, when it runs) with the options pointed at the world and walks it to
// the home page of the demo player, the start-up notice answered. False with the reason in the
// driver's lastError().
bool startAtDemoHome(UIDriver& driver, DevServerFixture& world, ClientOptions options);

// The settings of the walk: screenshots and report into the directory, requests counted on the
// world, the client started again on it as the last way back, both lists of quiet controls.
SceneCrawlSettings demoWorldCrawl(UIDriver& driver, DevServerFixture& world, const ClientOptions& options,
                                  const std::string& outputDir);

// The registered scenes the walk did not reach and kKnownUnreachable does not name.
std::vector<std::string> unexpectedlyUnreached(const SceneCrawler& crawler);
// The report's last part: every registered scene the walk did not reach, the known ones with
// their cause.
std::string unreachedReport(const SceneCrawler& crawler);

}  // namespace testsupport
