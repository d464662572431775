// The assembled client walked as a player walks it: from the home page, by clicks on the window
// only, breadth first to every page and dialog a tap opens; every button and menu item of each
// tapped in turn must do something a player sees. Each region of the game is a test of its own, so
// that they run side by side. Each page and dialog is laid out cleanly, by the layout check, as its
// screenshot is taken. The screenshots, the walk's report and the check's (layout.txt) are left in
// <build>/screenshots/crawler/<region>/.
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/SceneCrawler.h"
#include "testsupport/SceneCrawlerWorld.h"
#include "testsupport/TestPaths.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

// A region is named in the test's name and report by its name.
void PrintTo(const CrawlRegion& region, std::ostream* out) { *out << region.name; }

}  // namespace testsupport

namespace {

using testsupport::CrawlRegion;

std::string outputDir(const CrawlRegion& region) {
    const std::string dir = TestPaths::binaryDir() + "/screenshots/crawler/" + region.name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class SceneCrawlerEndToEndTest : public testsupport::HomePageTest, public ::testing::WithParamInterface<CrawlRegion> {
protected:
    testsupport::PlayerAccount player() const override { return GetParam().player(); }
};

TEST_P(SceneCrawlerEndToEndTest, EveryPageOfTheRegionIsReachedByTapsAndEveryControlDoesSomething) {
    const CrawlRegion& region = GetParam();
    testsupport::SceneCrawlSettings settings = testsupport::demoWorldCrawl(
        driver, world, world.clientOptions(home.file("home")), outputDir(region), region.player());
    settings.homeControls = region.homeControls;
    settings.walkedScenes.insert(region.scenes.begin(), region.scenes.end());
    settings.roadsTakenOnce = testsupport::roadsTakenOnceIn(region);
    settings.log = [&region](const std::string& line) {
        std::fprintf(stderr, "crawler %s: %s\n", region.name, line.c_str());
    };
    testsupport::LayoutCheck layout(driver);
    settings.pictured = [&layout](const std::string& page) { layout.checkShown(page); };
    testsupport::SceneCrawler crawler(driver, settings);
    const bool walked = crawler.crawl();
    EXPECT_TRUE(crawler.writeReport(settings.outputDir + "/report.txt", testsupport::unreachedReport(crawler)));
    EXPECT_TRUE(layout.writeReport(settings.outputDir + "/layout.txt"));

    EXPECT_TRUE(walked) << crawler.report();
    EXPECT_TRUE(testsupport::unreachedOf(crawler, region).empty())
        << "scenes no tap reaches: " << testing::PrintToString(testsupport::unreachedOf(crawler, region));
    EXPECT_TRUE(crawler.deadControls().empty()) << testing::PrintToString(crawler.deadControls());
    EXPECT_TRUE(crawler.walkFaults().empty()) << testing::PrintToString(crawler.walkFaults());
    // The walk found its way back to every page it met, but those a game rule lets it take once.
    for (const std::string& note : crawler.notWalkedAgain())
        EXPECT_NE(note.find(" (known: "), std::string::npos) << "lost on the way: " << note;
    for (const std::string page : region.spentRoads)
        for (const std::string& note : crawler.notWalkedAgain()) EXPECT_NE(note.rfind(page + ": ", 0), 0u) << note;
    // A road listed as taken once is still so: the walk reached its page and could not open it again.
    // One a cool-down opens is met only when the walk's frames fall after the cool-down's end.
    for (const auto& once : settings.roadsTakenOnce) {
        const std::string& page = once.first;
        if (!settings.walkedScenes.count(page.substr(0, page.find(' ')))) continue;
        if (testsupport::kRoadsAfterACoolDown.count(page)) continue;
        const std::vector<std::string> notes = crawler.notWalkedAgain();
        EXPECT_TRUE(std::any_of(notes.begin(), notes.end(),
                                [&](const std::string& note) {
                                    return note.rfind(page + ": ", 0) == 0 &&
                                           note.find("(known: ") != std::string::npos;
                                }))
            << page << " is no longer a road taken once (" << once.second << ")";
    }
    for (const testsupport::LayoutFinding& finding : layout.findings()) ADD_FAILURE() << finding.line();
}

INSTANTIATE_TEST_SUITE_P(Regions, SceneCrawlerEndToEndTest, ::testing::ValuesIn(testsupport::kCrawlRegions),
                         [](const ::testing::TestParamInfo<CrawlRegion>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
