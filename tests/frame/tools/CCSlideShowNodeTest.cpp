#include <vector>

#include "TouchTestSupport.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCSlideShowNode.h"

using namespace engine;
using namespace widgettest;

namespace {

class PageRecorder : public CCSlideShowNodeDelegate {
public:
    void slideShowDidStopAtPage(int page) override { pages.push_back(page); }
    std::vector<int> pages;
};

// A 200 x 100 slide show at (100, 400) read from a document, with three pages as wide as the
// view: red, green, blue.
class CCSlideShowNodeTest : public TouchWidgetTest {
protected:
    CCSlideShowNode* makeShow() {
        CCNode* loaded = load(document(node("CCSlideShowNode", {position(100, 400), contentSize(200, 100)})));
        auto* show = dynamic_cast<CCSlideShowNode*>(loaded);
        if (!show) {
            return nullptr;
        }
        CCArray* pages = CCArray::create();
        const std::uint32_t colours[] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF};
        for (int i = 0; i < 3; ++i) {
            pages->addObject(
                CCSprite::create(solidImage("page" + std::to_string(i) + ".png", 200, 100, colours[i]).c_str()));
        }
        show->setPages(pages);
        show->setDelegate(&recorder);
        root->addChild(show);
        return show;
    }
    static float offset(CCSlideShowNode* show) { return show->getContainer()->getPositionX(); }
    // A slow drag by dx from the middle of the view and the release; the first 16 points only pass
    // the drag threshold.
    void swipe(float dx) {
        float direction = dx > 0 ? 1.0f : -1.0f;
        drag(CCPoint(200, 450), CCPoint(200 + dx + direction * 16, 450));
        lift(1, 200 + dx + direction * 16, 450);
        stepSeconds(1);
    }
    PageRecorder recorder;
};

TEST_F(CCSlideShowNodeTest, PagesLineUpAndTheFirstIsCentred) {
    CCSlideShowNode* show = makeShow();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->getPageCount(), 3);
    EXPECT_EQ(show->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(offset(show), 0);
    EXPECT_FLOAT_EQ(show->getPagePosition(2).x, -400);
    EXPECT_EQ(show->getContainer()->getContentSize().width, 600);

    show->setPages(CCArray::create());
    EXPECT_EQ(show->getCurrentPage(), -1);
    EXPECT_EQ(show->getPageCount(), 0);
}

TEST_F(CCSlideShowNodeTest, ASwipeSettlesOnTheNearestPageAndReportsIt) {
    CCSlideShowNode* show = makeShow();
    ASSERT_NE(show, nullptr);
    swipe(-80);  // 40 % of the width (and a little gliding): back to the first page
    EXPECT_FLOAT_EQ(offset(show), 0);
    ASSERT_FALSE(recorder.pages.empty());
    EXPECT_EQ(recorder.pages.back(), 0);

    recorder.pages.clear();
    swipe(-120);  // 60 %: on to the second
    EXPECT_FLOAT_EQ(offset(show), -200);
    EXPECT_EQ(show->getCurrentPage(), 1);
    ASSERT_FALSE(recorder.pages.empty());
    EXPECT_EQ(recorder.pages.back(), 1);

    swipe(80);
    EXPECT_FLOAT_EQ(offset(show), -200);
    swipe(120);
    EXPECT_FLOAT_EQ(offset(show), 0);
    EXPECT_EQ(recorder.pages.back(), 0);
}

TEST_F(CCSlideShowNodeTest, ScrollToPageTakesThePageDurationPerPageAndClampsTheIndex) {
    CCSlideShowNode* show = makeShow();
    ASSERT_NE(show, nullptr);
    show->scrollToPage(99);
    stepSeconds(0.2f);
    EXPECT_GT(offset(show), -400) << "two pages take 0.3 s";
    EXPECT_LT(offset(show), -200);
    stepSeconds(0.2f);
    EXPECT_FLOAT_EQ(offset(show), -400);
    EXPECT_EQ(show->getCurrentPage(), 2);
    EXPECT_EQ(recorder.pages.back(), 2);

    show->prevPage();
    stepSeconds(0.3f);
    EXPECT_EQ(show->getCurrentPage(), 1);
    show->nextPage();
    show->nextPage();
    stepSeconds(0.3f);
    EXPECT_EQ(show->getCurrentPage(), 2);
}

TEST_F(CCSlideShowNodeTest, AutoPlayPagesOnAndJumpsBackToTheFirst) {
    CCSlideShowNode* show = makeShow();
    ASSERT_NE(show, nullptr);
    show->startAutoPlay(3);
    std::vector<float> offsets;
    for (int second = 0; second < 10; ++second) {
        stepSeconds(1);
        offsets.push_back(offset(show));
    }
    // The first step comes 3 s after the start (plus the timer's first frame), animated.
    EXPECT_EQ(offsets[1], 0);
    EXPECT_EQ(offsets[3], -200);
    EXPECT_EQ(offsets[6], -400);
    EXPECT_EQ(offsets[9], 0);
}

TEST_F(CCSlideShowNodeTest, DrawsOnlyInsideItsView) {
    CCSlideShowNode* show = makeShow();
    ASSERT_NE(show, nullptr);
    show->getContainer()->setPositionX(-100);  // half of red, half of green
    if (!show->getParent()) {
        root->addChild(show);
    }
    const PresentedFrame& frame = drawFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(colourAt(frame, 150, 450), 0xFF0000u);
    EXPECT_EQ(colourAt(frame, 250, 450), 0x00FF00u);
    EXPECT_EQ(colourAt(frame, 320, 450), 0x000000u) << "the next pages are clipped";
    EXPECT_EQ(colourAt(frame, 150, 520), 0x000000u);
}

}  // namespace
