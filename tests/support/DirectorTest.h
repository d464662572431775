#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "CCDirector.h"
#include "GLES/PresentedFrame.h"
#include "testsupport/SceneTestSupport.h"

namespace engine {
class CCNode;
}

namespace testsupport {

// A test of what the director shows: the launch view (640 x 960 design points, one point one
// pixel) is installed before each test, and the director is ended after it, so that the next
// test starts without a running scene. A fixture that adds its own set-up calls these first:
// ASSERT_NO_FATAL_FAILURE(DirectorTest::SetUp()), and DirectorTest::TearDown() last.
class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a scene holding the node, draws one frame and answers what was presented.
    const PresentedFrame& drawOneFrame(engine::CCNode* content);
    // The frame the launch view presented last.
    static const PresentedFrame& presentedFrame();
    // The colour of a presented pixel without its alpha.
    static std::uint32_t rgb(std::uint32_t pixel) { return pixel >> 8; }

    TestApplication app;
    engine::CCDirector* director = nullptr;
};

}  // namespace testsupport
