// Where a walk's frames go: each frame is charged once, to the innermost purpose open while it was
// stepped, and the frames stepped since the last charge count in the report.
#include "testsupport/SceneCrawlerFrames.h"

#include <gtest/gtest.h>

namespace {

using testsupport::SceneCrawlerFrames;

TEST(SceneCrawlerFramesTest, EachFrameIsChargedOnceToTheInnermostOpenPurpose) {
    unsigned stepped = 0;
    SceneCrawlerFrames frames([&stepped] { return stepped; });
    stepped = 3;
    {
        SceneCrawlerFrames::Purpose outer(frames, "ways back");
        stepped = 10;
        {
            SceneCrawlerFrames::Purpose inner(frames, "replayed taps");
            stepped = 25;
        }
        stepped = 27;
    }
    stepped = 30;
    EXPECT_EQ(frames.frames("ways back"), 9u);
    EXPECT_EQ(frames.frames("replayed taps"), 15u);
    EXPECT_EQ(frames.frames("elsewhere"), 3u);
    // The three frames since the last purpose closed are told, and not yet charged.
    EXPECT_EQ(frames.framesReport(), "elsewhere 6, replayed taps 15, ways back 9");
    EXPECT_EQ(frames.frames("elsewhere"), 3u);
}

TEST(SceneCrawlerFramesTest, CountsEventsByName) {
    SceneCrawlerFrames frames([] { return 0u; });
    frames.count("taps");
    frames.count("replays");
    frames.count("taps");
    EXPECT_EQ(frames.events("taps"), 2u);
    EXPECT_EQ(frames.events("restarts"), 0u);
    EXPECT_EQ(frames.eventsReport(), "replays 1, taps 2");
    EXPECT_EQ(frames.framesReport(), "");
}

}  // namespace
