// The mouse wheel and the Escape key of a desktop, given through the window's event queue on the
// assembled client at the demo player's home page.
#include "GUI/CCScrollView/CCScrollView.h"
#include "cocoa/CCArray.h"
#include "platform/ios/CCEGLView.h"
#include "testsupport/HomePageTest.h"
#include "tools/CCDialogStack.h"
#include "UIKit/UIWindowInput.h"

#include <vector>

namespace {

using engine::CCNode;
using engine::CCPoint;
using engine::extension::CCScrollView;

void collectScrollViews(CCNode* node, std::vector<CCScrollView*>& views) {
    if (CCScrollView* view = dynamic_cast<CCScrollView*>(node)) views.push_back(view);
    engine::CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i)
        collectScrollViews(static_cast<CCNode*>(children->objectAtIndex(i)), views);
}

class DesktopInputEndToEndTest : public testsupport::HomePageTest {
protected:
    // The shown scroll view of the page whose content is longer (or shorter) than its view.
    CCScrollView* list(bool longerThanItsView) {
        std::vector<CCScrollView*> views;
        collectScrollViews(driver.runningScene(), views);
        for (CCScrollView* view : views) {
            const bool longer = view->minContainerOffset().x < view->maxContainerOffset().x;
            if (testsupport::UIDriver::isShown(view) && longer == longerThanItsView) return view;
        }
        return nullptr;
    }
    // Notches of the wheel with the pointer over the middle of the view, then two frames.
    bool turnWheelOver(CCScrollView* view, int notchesY, int notchesX = 0) {
        const engine::CCRect rect = view->getViewRectInWorld();
        return turnWheelAt(CCPoint(rect.origin.x + rect.size.width / 2, rect.origin.y + rect.size.height / 2), notchesY,
                           notchesX);
    }
    bool turnWheelAt(const CCPoint& design, int notchesY, int notchesX = 0) {
        engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
        const engine::CCRect& port = view->getViewPortRect();
        const float top = view->getDesignResolutionSize().height - design.y;
        const int x = static_cast<int>(design.x * view->getScaleX() + port.origin.x);
        const int y = static_cast<int>(top * view->getScaleY() + port.origin.y);
        return UIWindowInput::turnWheel(x, y, notchesX, notchesY) && driver.step(2);
    }
    unsigned int dialogs() { return CCDialogStack::sharedDialogStack()->count(); }
};

TEST_F(DesktopInputEndToEndTest, TheWheelScrollsTheListUnderThePointerWithinItsContent) {
    ASSERT_TRUE(driver.step(30));
    CCScrollView* longList = list(true);
    ASSERT_NE(longList, nullptr);
    const float start = longList->getContentOffset().x;
    const float end = longList->minContainerOffset().x;

    const struct {
        const char* what;
        int notchesY;
        int notchesX;
        float expected;
    } turns[] = {
        {"one notch down: the next rows come in", -1, 0, start - CCScrollView::kWheelStep},
        {"past the end: held at the last rows", -100, 0, end},
        {"one notch up", 1, 0, end + CCScrollView::kWheelStep},
        {"a sideways notch to the left", 0, -1, end + 2 * CCScrollView::kWheelStep},
        {"past the start: held at the first rows", 100, 0, start},
    };
    for (const auto& turn : turns) {
        ASSERT_TRUE(turnWheelOver(longList, turn.notchesY, turn.notchesX));
        EXPECT_FLOAT_EQ(longList->getContentOffset().x, turn.expected) << turn.what;
    }

    ASSERT_TRUE(turnWheelAt(CCPoint(320, 900), -1));
    EXPECT_FLOAT_EQ(longList->getContentOffset().x, start) << "the pointer over no list moves none";
    if (CCScrollView* shortList = list(false)) {
        const CCPoint before = shortList->getContentOffset();
        ASSERT_TRUE(turnWheelOver(shortList, -3));
        EXPECT_TRUE(shortList->getContentOffset().equals(before)) << "content that fits its view stays";
    }
}

TEST_F(DesktopInputEndToEndTest, EscapeClosesTheTopDialogThroughItsCloseButtonAndTheDialogHoldsTheWheel) {
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape));
    EXPECT_NE(driver.findByMember("m_pDoubleExpBtn"), nullptr) << "no dialog: the page stays";

    CCNode* button = driver.findByMember("m_pDoubleExpBtn");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return button->isVisible(); }, "the double-experience button"))
        << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(button)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return dialogs() == 1; }, "the rules dialog")) << driver.lastError();
    ASSERT_NE(driver.findByMember("m_pCloseBtn"), nullptr);

    CCScrollView* longList = list(true);
    ASSERT_NE(longList, nullptr);
    const float start = longList->getContentOffset().x;
    ASSERT_TRUE(turnWheelOver(longList, -1));
    EXPECT_FLOAT_EQ(longList->getContentOffset().x, start) << "the dialog's mask covers the page's list";

    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape));
    ASSERT_TRUE(driver.stepUntil([&] { return dialogs() == 0; }, "the rules dialog to close")) << driver.lastError();
    EXPECT_EQ(driver.findByMember("m_pCloseBtn"), nullptr);
    ASSERT_TRUE(turnWheelOver(longList, -1));
    EXPECT_FLOAT_EQ(longList->getContentOffset().x, start - CCScrollView::kWheelStep);
}

}  // namespace
