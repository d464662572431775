// The assembled client walked as a player walks it: from the home page of the demo player, by
// clicks on the window only, breadth first to every page and dialog a tap opens; every button and
// menu item of each tapped in turn must do something a player sees. A screenshot of each page and
// the walk's report are left in <build>/screenshots/crawler/.
#include "testsupport/HomePageTest.h"
#include "testsupport/SceneCrawler.h"
#include "testsupport/SceneCrawlerWorld.h"
#include "testsupport/TestPaths.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string outputDir() {
    const std::string dir = TestPaths::binaryDir() + "/screenshots/crawler";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class SceneCrawlerEndToEndTest : public testsupport::HomePageTest {};

TEST_F(SceneCrawlerEndToEndTest, EveryPageIsReachedByTapsAndEveryControlDoesSomething) {
    testsupport::SceneCrawlSettings settings =
        testsupport::demoWorldCrawl(driver, world, world.clientOptions(home.file("home")), outputDir());
    settings.log = [](const std::string& line) { std::fprintf(stderr, "crawler: %s\n", line.c_str()); };
    testsupport::SceneCrawler crawler(driver, settings);
    const bool walked = crawler.crawl();
    EXPECT_TRUE(crawler.writeReport(settings.outputDir + "/report.txt", testsupport::unreachedReport(crawler)));

    EXPECT_TRUE(walked) << crawler.report();
    EXPECT_TRUE(testsupport::unexpectedlyUnreached(crawler).empty())
        << "scenes no tap reaches: " << testing::PrintToString(testsupport::unexpectedlyUnreached(crawler));
    EXPECT_TRUE(crawler.deadControls().empty()) << testing::PrintToString(crawler.deadControls());
    EXPECT_TRUE(crawler.walkFaults().empty()) << testing::PrintToString(crawler.walkFaults());
}

}  // namespace
