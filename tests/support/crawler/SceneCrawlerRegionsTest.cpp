// The walk's regions together cover the registered scenes: each scene a region names is
// registered, and a registered scene no region names has its cause written down.
#include "testsupport/ClientScenes.h"
#include "testsupport/SceneCrawlerWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>

namespace {

TEST(SceneCrawlerRegionsTest, EveryRegisteredSceneIsARegionsOrHasItsCauseWrittenDown) {
    EXPECT_TRUE(testsupport::uncoveredScenes().empty())
        << "scenes no region names: " << testing::PrintToString(testsupport::uncoveredScenes());
}

TEST(SceneCrawlerRegionsTest, ARegionNamesRegisteredScenesAndAValidPatternOfTheHomePage) {
    std::set<std::string> registered;
    for (const testsupport::ClientScene& entry : testsupport::kClientScenes) registered.insert(entry.name);
    std::set<std::string> names;
    for (const testsupport::CrawlRegion& region : testsupport::kCrawlRegions) {
        SCOPED_TRACE(region.name);
        EXPECT_TRUE(names.insert(region.name).second) << "two regions of one name";
        EXPECT_FALSE(region.scenes.empty());
        for (const char* scene : region.scenes) EXPECT_TRUE(registered.count(scene)) << scene;
        EXPECT_NO_THROW(std::regex(region.homeControls));
        EXPECT_FALSE(std::string(region.homeControls).empty()) << "a region follows the home page's buttons into it";
    }
}

TEST(SceneCrawlerRegionsTest, ARoadTakenOnceLeadsToAPageOfAWalkedSceneAndSaysWhy) {
    std::set<std::string> walked;
    for (const testsupport::CrawlRegion& region : testsupport::kCrawlRegions)
        walked.insert(region.scenes.begin(), region.scenes.end());
    for (const auto* roads : {&testsupport::kRoadsTakenOnce, &testsupport::kRoadsAfterACoolDown})
        for (const auto& [page, rule] : *roads) {
            EXPECT_TRUE(walked.count(page.substr(0, page.find(' ')))) << page;
            EXPECT_FALSE(rule.empty()) << page;
        }
    for (const testsupport::CrawlRegion& region : testsupport::kCrawlRegions)
        for (const auto& [page, rule] : region.roadsEnded) {
            const std::string scene = page.substr(0, page.find(' '));
            EXPECT_TRUE(std::find(region.scenes.begin(), region.scenes.end(), scene) != region.scenes.end())
                << region.name << ": " << page;
            EXPECT_FALSE(rule.empty()) << region.name << ": " << page;
        }
}

}  // namespace
