#include <algorithm>
#include <cmath>

#include "GUI/CCScrollView/CCTableView.h"
#include "GUI/CCScrollView/CCTableViewCell.h"
#include "WidgetTestSupport.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCActionElliptical.h"
#include "tools/CCNodeFadeIn.h"
#include "tools/CCNodeFadeOut.h"
#include "tools/CCShake.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewActionShake.h"
#include "tools/CCVisibleAction.h"

using namespace engine;
using namespace engine::extension;
using namespace widgettest;

namespace {

// Rows of one size, as many as asked.
class Rows : public CCTableViewDataSource {
public:
    Rows(CCSize size, unsigned int count) : m_size(size), m_count(count) {}
    CCSize cellSizeForTable(CCTableView*) override { return m_size; }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int) override {
        CCTableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = new CCTableViewCell();
            cell->autorelease();
        }
        return cell;
    }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return m_count; }

private:
    CCSize m_size;
    unsigned int m_count;
};

class CustomActionsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        scene = runScene();
    }
    // A table of six visible rows in a 300 x 300 view.
    CCTableView* table(Rows& rows, CCScrollViewDirection direction) {
        CCTableView* view = CCTableView::create(&rows, CCSize(300, 300));
        view->setDirection(direction);
        view->reloadData();
        scene->addChild(view);
        return view;
    }
    CCNode* cell(CCTableView* view, unsigned int index) { return view->cellAtIndex(index); }
    // Steps the clock by seconds in frames of 1/100 s.
    void advance(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 100)); ++i) {
            director->getScheduler()->update(0.01f);
        }
    }

    CCScene* scene = nullptr;
};

TEST_F(CustomActionsTest, CellsSlideInOneAfterTheOther) {
    Rows rows(CCSize(300, 50), 6);
    CCTableView* view = table(rows, kCCScrollViewDirectionVertical);
    std::vector<CCPoint> places;
    for (unsigned int i = 0; i < 6; ++i) {
        places.push_back(cell(view, i)->getPosition());
    }
    view->runAction(CCTableViewAction::create(0.12f, 0.05f, CCTableViewAction::kFromRight));
    for (unsigned int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(cell(view, i)->getPosition().x, places[i].x + 300);
    }
    advance(0.24f);
    EXPECT_FLOAT_EQ(cell(view, 0)->getPosition().x, places[0].x);
    EXPECT_FLOAT_EQ(cell(view, 5)->getPosition().x, places[5].x + 300);  // starts after 0.25 s
    advance(0.2f);
    for (unsigned int i = 0; i < 6; ++i) {
        EXPECT_TRUE(cell(view, i)->getPosition().equals(places[i])) << i;
    }
}

TEST_F(CustomActionsTest, EntranceSidesAndReverses) {
    Rows rows(CCSize(400, 50), 6);  // wider than the view
    CCTableView* view = table(rows, kCCScrollViewDirectionVertical);
    float place = cell(view, 0)->getPosition().x;
    view->runAction(CCTableViewAction::create(0.1f, 0, CCTableViewAction::kFromLeft));
    EXPECT_FLOAT_EQ(cell(view, 0)->getPosition().x, place - 400);

    struct Case {
        int type, reversed;
    };
    for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{3, 4}, Case{4, 3}}) {
        CCTableViewAction* reversed =
            dynamic_cast<CCTableViewAction*>(CCTableViewAction::create(0.1f, 0, c.type)->reverse());
        ASSERT_NE(reversed, nullptr);
        CCTableViewAction* copy = static_cast<CCTableViewAction*>(reversed->copy()->autorelease());
        EXPECT_EQ(dynamic_cast<CCTableViewAction*>(copy->reverse())->reverse() != nullptr, true);
    }
    EXPECT_EQ(CCTableViewAction::create(0.1f, 0, 0)->reverse(), nullptr);

    CCNode* notATable = CCNode::create();
    scene->addChild(notATable);
    notATable->runAction(CCTableViewAction::create(0.1f, 0, 1));  // skipped without a report
}

TEST_F(CustomActionsTest, ShakeEntranceAlternatesSidesAndSettles) {
    Rows rows(CCSize(300, 50), 6);
    CCTableView* view = table(rows, kCCScrollViewDirectionVertical);
    std::vector<CCPoint> places;
    for (unsigned int i = 0; i < 6; ++i) {
        places.push_back(cell(view, i)->getPosition());
    }
    view->runAction(CCTableViewActionShake::create(1));
    for (unsigned int i = 0; i < 6; ++i) {
        float x = cell(view, i)->getPosition().x;
        EXPECT_FLOAT_EQ(x, i % 2 == 0 ? places[i].x - 300 : places[i].x + 300) << i;
    }
    // Cell 0 overshoots by a tenth of its travel, comes back by 8 % on the other side and settles
    // within 0.15 + 0.045 + 0.09 + 0.045 s.
    float farthest = -1e9f, nearest = 1e9f;
    for (int frame = 0; frame < 360; ++frame) {
        director->getScheduler()->update(0.001f);
        float x = cell(view, 0)->getPosition().x - places[0].x;
        farthest = std::max(farthest, x);
        if (farthest > 29.5f) {
            nearest = std::min(nearest, x);
        }
    }
    EXPECT_NEAR(farthest, 30, 0.3);
    EXPECT_NEAR(nearest, -24, 0.3);
    for (unsigned int i = 0; i < 6; ++i) {
        EXPECT_TRUE(cell(view, i)->getPosition().equals(places[i])) << i;
    }

    view->runAction(CCTableViewActionShake::create(1)->reverse());  // the flip swapped
    EXPECT_FLOAT_EQ(cell(view, 0)->getPosition().x, places[0].x + 300);
}

TEST_F(CustomActionsTest, NodeFadesReachEveryDescendant) {
    CCNodeRGBA* top = CCNodeRGBA::create();
    CCNode* plain = CCNode::create();
    CCLabelTTF* label = CCLabelTTF::create();
    plain->addChild(label);
    top->addChild(plain);
    scene->addChild(top);

    top->runAction(CCNodeFadeOut::create(0.5f));
    advance(0.25f);
    EXPECT_NEAR(label->getOpacity(), 127, 10);
    EXPECT_EQ(label->getOpacity(), top->getOpacity());
    advance(0.3f);
    EXPECT_EQ(label->getOpacity(), 0);

    CCActionInterval* fadeIn = CCNodeFadeOut::create(0.5f)->reverse();
    ASSERT_NE(dynamic_cast<CCNodeFadeIn*>(fadeIn), nullptr);
    top->runAction(fadeIn);
    advance(0.6f);
    EXPECT_EQ(label->getOpacity(), 255);
    EXPECT_NE(dynamic_cast<CCNodeFadeOut*>(CCNodeFadeIn::create(1)->reverse()), nullptr);
}

TEST_F(CustomActionsTest, VisibleActionAndItsReverse) {
    CCNode* target = CCNode::create();
    scene->addChild(target);
    target->runAction(CCVisibleAction::create(false));
    advance(0.01f);
    EXPECT_FALSE(target->isVisible());
    target->runAction(CCVisibleAction::create(false)->reverse());
    advance(0.01f);
    EXPECT_TRUE(target->isVisible());
}

TEST_F(CustomActionsTest, ShakeStaysWithinItsGrowingStrengthAndReturns) {
    CCNode* target = CCNode::create();
    target->setPosition(CCPoint(100, 200));
    scene->addChild(target);
    target->runAction(CCShake::create(2, 10, 20));
    bool moved = false;
    for (int i = 0; i < 100; ++i) {
        advance(0.01f);  // up to halfway
        CCPoint p = target->getPosition();
        EXPECT_LE(std::fabs(p.x - 100), 5.01f);
        EXPECT_LE(std::fabs(p.y - 200), 10.01f);
        moved = moved || !p.equals(CCPoint(100, 200));
    }
    EXPECT_TRUE(moved);
    advance(1.1f);
    EXPECT_TRUE(target->getPosition().equals(CCPoint(100, 200)));
}

class FinishCounter : public CCObject {
public:
    void finished(CCObject* argument) {
        ++finishes;
        last = argument;
    }
    void stepped(CCActionElliptical*, float angle) { angles.push_back(angle); }
    int finishes = 0;
    CCObject* last = nullptr;
    std::vector<float> angles;
};

TEST_F(CustomActionsTest, EllipticalMoveEndsWhereItsSpeedTakesIt) {
    CCEllipseConfig ellipse{CCPoint(320, 480), 100, 40, 0.75f, 1.2f, 1.0f, 255, 10};
    struct Case {
        bool clockwise;
        float endAngle, endX, endY;
    };
    for (const Case& c : {Case{true, 1.0f, 220, 480}, Case{false, 0.5f, 420, 480}}) {
        CCSprite* target = CCSprite::create();
        scene->addChild(target);
        CCActionElliptical* action = CCActionElliptical::create(1, ellipse, 0.25f, c.clockwise);
        target->runAction(action);
        advance(0.01f);
        EXPECT_NEAR(target->getScale(), 1.2f, 0.01f);  // the front: bottom of the ellipse
        EXPECT_NEAR(target->getOpacity(), 255, 2);
        advance(1.0f);
        EXPECT_NEAR(target->getPositionX(), c.endX, 0.1f);
        EXPECT_NEAR(target->getPositionY(), c.endY, 0.1f);
        EXPECT_NEAR(target->getScale(), 1.0f, 0.001f);  // the ends: middle scale
    }

    CCEllipseConfig top = ellipse;
    top.startAngle = 0.25f;  // the back, farthest
    CCSprite* back = CCSprite::create();
    scene->addChild(back);
    back->runAction(CCActionElliptical::create(1, top, 0, true));
    advance(0.01f);
    EXPECT_NEAR(back->getScale(), 0.8f, 0.001f);
    EXPECT_NEAR(back->getOpacity(), 10, 1);
}

TEST_F(CustomActionsTest, EllipticalListenersAndAngles) {
    CCEllipseConfig ellipse{CCPoint(0, 0), 100, 40, 0, 1.2f, 1.0f, 255, 10};
    FinishCounter counter;
    CCString* argument = CCString::create("done");
    CCPoolManager::sharedPoolManager()->push();
    {
        CCActionElliptical* action = CCActionElliptical::create(1, ellipse, 0.5f, true);
        action->retain();
        action->setUpdateListener(&counter, static_cast<SEL_EllipticalUpdate>(&FinishCounter::stepped));
        action->setFinishListener(&counter, callfuncO_selector(FinishCounter::finished), argument);
        CCNode* target = CCNode::create();
        scene->addChild(target);
        target->runAction(action);
        advance(0.5f);
        ASSERT_FALSE(counter.angles.empty());
        EXPECT_NEAR(action->getAngle(), counter.angles.back(), 1e-6);
        target->stopAllActions();  // removed before its end
        EXPECT_EQ(counter.finishes, 0);
        action->release();
    }
    CCPoolManager::sharedPoolManager()->pop();
    EXPECT_EQ(counter.finishes, 1);
    EXPECT_EQ(counter.last, argument);

    CCActionElliptical* action = CCActionElliptical::create(1, ellipse, 0.5f, true);
    for (float a : {0.1f, 0.3f, 0.45f, 0.6f, 0.7f, 0.9f}) {
        double theta = a * 6.2831852;
        CCPoint p(static_cast<float>(-100 * std::cos(theta)), static_cast<float>(40 * std::sin(theta)));
        EXPECT_NEAR(action->angleForPoint(p), a, 0.002) << a;
    }
    EXPECT_FALSE(static_cast<CCActionElliptical*>(action->reverse())->isClockwise());
}

}  // namespace
