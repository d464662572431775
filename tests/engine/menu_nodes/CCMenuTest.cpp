#include "menu_nodes/CCMenu.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "cocoa/CCAutoreleasePool.h"
#include "menu_nodes/CCMenuItemLabel.h"
#include "support/CCNotificationCenter.h"
#include "touch_dispatcher/CCTouch.h"
#include "testsupport/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes clicks of items and click notifications into one log.
class ClickLog : public CCObject {
public:
    void onClick(CCObject* sender) {
        entries.push_back("click:" + std::to_string(static_cast<CCNode*>(sender)->getTag()));
    }
    void onNotification(CCObject*) { entries.push_back("posted"); }
    std::vector<std::string> entries;
};

class CCMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        director->setProjection(kCCDirectorProjection2D);
        CCPoolManager::sharedPoolManager()->push();
        CCNotificationCenter::sharedNotificationCenter()->addObserver(
            &log, callfuncO_selector(ClickLog::onNotification), kCCMenuItemClickedNotification, nullptr);

        // Two 100 x 40 items side by side, and a third overlapping the second.
        for (int tag = 1; tag <= 3; ++tag) {
            CCNodeRGBA* label = CCNodeRGBA::create();
            label->setContentSize(CCSize(100, 40));
            CCMenuItemLabel* item = CCMenuItemLabel::create(label, &log, menu_selector(ClickLog::onClick));
            item->setTag(tag);
            items.push_back(item);
        }
        items[0]->setPosition(CCPoint(-100, 0));
        items[1]->setPosition(CCPoint(100, 0));
        items[2]->setPosition(CCPoint(120, 0));
        menu = CCMenu::create(items[0], items[1], items[2], nullptr);
        menu->retain();
        touch = new CCTouch();
    }
    void TearDown() override {
        touch->release();
        menu->cleanup();
        menu->release();
        CCNotificationCenter::sharedNotificationCenter()->removeAllObservers(&log);
        CCPoolManager::purgePoolManager();
        director->end();
        director->mainLoop();
    }

    // Puts the touch over the centre of an item (or at an offset from it), in screen points.
    CCTouch* over(CCMenuItem* item, float dx = 0) {
        const CCSize& size = item->getContentSize();
        CCPoint gl = item->convertToWorldSpace(CCPoint(size.width / 2 + dx, size.height / 2));
        touch->setTouchInfo(0, gl.x, director->getWinSize().height - gl.y);
        return touch;
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    ClickLog log;
    std::vector<CCMenuItemLabel*> items;
    CCMenu* menu = nullptr;
    CCTouch* touch = nullptr;
};

TEST_F(CCMenuTest, LiftingOverTheTrackedItemPostsOnceThenCallsBack) {
    ASSERT_TRUE(menu->ccTouchBegan(over(items[0]), nullptr));
    EXPECT_TRUE(items[0]->isSelected());
    EXPECT_FALSE(menu->ccTouchBegan(over(items[1]), nullptr));  // a second touch is refused
    menu->ccTouchEnded(over(items[0]), nullptr);
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"posted", "click:1"}));
}

TEST_F(CCMenuTest, SlidingMovesTheSelectionAndOnlyTheLastItemActivates) {
    ASSERT_TRUE(menu->ccTouchBegan(over(items[0]), nullptr));
    menu->ccTouchMoved(over(items[1], -30), nullptr);
    EXPECT_FALSE(items[0]->isSelected());
    EXPECT_TRUE(items[1]->isSelected());
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"posted", "click:2"}));

    log.entries.clear();
    ASSERT_TRUE(menu->ccTouchBegan(over(items[0]), nullptr));
    touch->setTouchInfo(0, 5, 5);  // far from every item
    menu->ccTouchMoved(touch, nullptr);
    EXPECT_FALSE(items[0]->isSelected());
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(CCMenuTest, OverlappingItemsGoToTheEarlierChild) {
    ASSERT_TRUE(menu->ccTouchBegan(over(items[2], -15), nullptr));  // inside both 2 and 3
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"posted", "click:2"}));
}

TEST_F(CCMenuTest, RefusedTouches) {
    struct Case {
        const char* name;
        void (*prepare)(CCMenu*, std::vector<CCMenuItemLabel*>&, CCNode*);
    };
    const Case cases[] = {
        {"disabled item", [](CCMenu*, std::vector<CCMenuItemLabel*>& i, CCNode*) { i[0]->setEnabled(false); }},
        {"invisible item", [](CCMenu*, std::vector<CCMenuItemLabel*>& i, CCNode*) { i[0]->setVisible(false); }},
        {"disabled menu", [](CCMenu* m, std::vector<CCMenuItemLabel*>&, CCNode*) { m->setEnabled(false); }},
        {"invisible parent", [](CCMenu*, std::vector<CCMenuItemLabel*>&, CCNode* p) { p->setVisible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCNode* parent = CCNode::create();
        parent->addChild(menu);
        c.prepare(menu, items, parent);
        EXPECT_FALSE(menu->ccTouchBegan(over(items[0]), nullptr));
        menu->removeFromParent();
        menu->setEnabled(true);
        items[0]->setEnabled(true);
        items[0]->setVisible(true);
    }
    touch->setTouchInfo(0, 5, 5);
    EXPECT_FALSE(menu->ccTouchBegan(touch, nullptr));  // outside every item
    items[0]->setEnabled(false);
    items[0]->activate();
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(CCMenuTest, CancelAndRemovalDropTheSelection) {
    ASSERT_TRUE(menu->ccTouchBegan(over(items[0]), nullptr));
    menu->ccTouchCancelled(touch, nullptr);
    EXPECT_FALSE(items[0]->isSelected());
    ASSERT_TRUE(menu->ccTouchBegan(over(items[1]), nullptr));
    menu->removeChild(items[1], true);
    menu->ccTouchEnded(touch, nullptr);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(CCMenuTest, LabelZoomRestartsFromTheRestingScale) {
    CCMenuItemLabel* item = items[0];
    menu->onEnter();  // actions run only on running nodes
    item->setScale(2);
    CCScheduler* scheduler = director->getScheduler();
    item->selected();
    scheduler->update(0);
    scheduler->update(0.05f);
    ASSERT_GT(item->getScale(), 2.1f);
    item->unselected();
    item->selected();  // the running zoom is stopped; the resting scale stays 2
    scheduler->update(0);
    scheduler->update(0.2f);
    EXPECT_FLOAT_EQ(item->getScale(), 2.4f);
    item->activate();
    EXPECT_FLOAT_EQ(item->getScale(), 2);
    menu->onExit();
}

TEST_F(CCMenuTest, DisabledLabelTakesTheDisabledColourAndGetsItsOwnBack) {
    CCNodeRGBA* label = static_cast<CCNodeRGBA*>(items[0]->getLabel());
    label->setColor(ccColor3B{10, 20, 30});
    items[0]->setEnabled(false);
    EXPECT_EQ(label->getColor().r, 126);
    EXPECT_EQ(label->getColor().b, 126);
    items[0]->setEnabled(true);
    EXPECT_EQ(label->getColor().r, 10);
    EXPECT_EQ(label->getColor().b, 30);
}

}  // namespace
