#include <gtest/gtest.h>

#include "CCDirector.h"
#include "testsupport/DirectorTest.h"
#include "touch_dispatcher/CCTouch.h"

using namespace engine;

namespace {

// The director is ended after the test, so that its projection and view are not left to the next.
class CCDirectorViewTest : public testsupport::DirectorTest {};

TEST_F(CCDirectorViewTest, ConvertToGLFlipsTheScreenAxisInBothProjections) {
    EXPECT_FLOAT_EQ(director->getWinSize().width, 640);
    EXPECT_FLOAT_EQ(director->getWinSize().height, 960);

    struct Case {
        ccDirectorProjection projection;
        float tolerance;
    };
    // The perspective inverse loses precision in float (near 0.1, far about 1660).
    const Case cases[] = {{kCCDirectorProjection2D, 1e-3f}, {kCCDirectorProjection3D, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.projection);
        director->setProjection(c.projection);
        CCPoint origin = director->convertToGL(CCPoint(0, 0));
        EXPECT_NEAR(origin.x, 0, c.tolerance);
        EXPECT_NEAR(origin.y, 960, c.tolerance);
        CCPoint corner = director->convertToGL(CCPoint(640, 960));
        EXPECT_NEAR(corner.x, 640, c.tolerance);
        EXPECT_NEAR(corner.y, 0, c.tolerance);
    }

    director->setProjection(kCCDirectorProjection2D);
    CCTouch* touch = new CCTouch();
    touch->setTouchInfo(0, 100, 200);
    touch->setTouchInfo(0, 110, 260);
    EXPECT_NEAR(touch->getLocation().x, 110, 1e-3f);
    EXPECT_NEAR(touch->getLocation().y, 700, 1e-3f);
    EXPECT_NEAR(touch->getPreviousLocation().y, 760, 1e-3f);
    touch->release();
}

}  // namespace
