// The head cells of a line-up strip: a knight's head on the card frame of its stars with its level,
// the lock at the end of the strip and the blinking frame of an empty slot; a cell's item calls
// the strip's selector.
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"
#include "actions/CCActionManager.h"
#include "KnightInfo.h"
#include "LineupHeadCell.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace engine;

struct Taps : CCObject {
    std::vector<int> tags;
    void onCell(CCObject* sender) { tags.push_back(static_cast<CCNode*>(sender)->getTag()); }
};

class LineupHeadCellTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_homepage.plist");
        // The small star frames are the common sheet's, loaded on the home page by its badges.
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_common.plist");
        hero.star = 3;
        hero.name = "Gawain";
        knight.id = 42;
        knight.level = 17;
        knight.cfg = &hero;
        cells = CCArray::create();
        cells->retain();
    }
    void TearDown() override {
        // The blinking light's action holds the light until the cells are cleaned up, as a strip
        // leaving the screen is.
        for (unsigned i = 0; cells && i < cells->count(); ++i) static_cast<CCNode*>(cells->objectAtIndex(i))->cleanup();
        if (cells) cells->release();
        knight.cfg = nullptr;
        if (director) {
            director->end();
            director->mainLoop();
        }
    }
    CCMenuItemImage* itemOf(unsigned index) {
        CCNode* menu = static_cast<CCNode*>(cells->objectAtIndex(index));
        return dynamic_cast<CCMenuItemImage*>(static_cast<CCNode*>(menu->getChildren()->objectAtIndex(0)));
    }
    static bool shows(CCNode* node, const char* frameName) {
        auto* sprite = dynamic_cast<CCSprite*>(node);
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
        return sprite && frame && sprite->isFrameDisplayed(frame);
    }

    testsupport::TestApplication app;
    CCDirector* director = nullptr;
    HeroCfg hero;
    KnightInfo knight;
    CCArray* cells = nullptr;
};

TEST_F(LineupHeadCellTest, EachKindOfCellShowsItsPicturesAndIsTaggedForTheStrip) {
    Taps taps;
    const CCSize strip(500, 110);
    LineupHeadCell::append(cells, "home_head_cell_bg_lineup.png", 1, strip, &knight, false, nullptr, &taps,
                           menu_selector(Taps::onCell));
    LineupHeadCell::append(cells, "home_head_cell_bg_lineup.png", 2, strip, nullptr, false, nullptr, &taps,
                           menu_selector(Taps::onCell));
    LineupHeadCell::append(cells, "home_head_cell_bg_lineup.png", 3, strip, nullptr, true, nullptr, nullptr, nullptr);
    ASSERT_EQ(cells->count(), 3u);

    // The knight's cell: its menu carries the knight's id; the head holds the frame of 3 stars and
    // the level.
    EXPECT_EQ(static_cast<CCNode*>(cells->objectAtIndex(0))->getTag(), 42);
    CCNode* head = itemOf(0)->getChildByTag(LineupHeadCell::kHeadTag);
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(
        shows(head->getChildByTag(LineupHeadCell::kStarFrameTag), CardAttributeUnit::getSmallCardBgByStar(3).c_str()));
    CCNode* level = head->getChildByTag(LineupHeadCell::kLevelTag);
    ASSERT_NE(level, nullptr);
    auto* levelText = dynamic_cast<CCLabelTTF*>(level->getChildByTag(1));
    ASSERT_NE(levelText, nullptr);
    EXPECT_STREQ(levelText->getString(), "LV 17");

    // An empty slot: the empty frame and the light that blinks; the lock at the end of the strip.
    EXPECT_EQ(static_cast<CCNode*>(cells->objectAtIndex(1))->getTag(), LineupHeadCell::kEmptyCellTag);
    EXPECT_TRUE(shows(itemOf(1)->getChildByTag(LineupHeadCell::kHeadTag), "home_head_cell_bg_lineup.png"));
    CCNode* light = itemOf(1)->getChildByTag(LineupHeadCell::kLevelTag);
    ASSERT_TRUE(shows(light, "home_head_cell_light.png"));
    auto* lightSprite = static_cast<CCSprite*>(light);
    LineupHeadCell::blinkEmptySlots(cells);
    // The strip is not on screen here, so its actions wait until the light's are resumed.
    director->getActionManager()->resumeTarget(light);
    director->getActionManager()->update(0.0f);
    director->getActionManager()->update(0.5f);
    EXPECT_LT(lightSprite->getOpacity(), 200) << "half a second into fading out";
    EXPECT_EQ(static_cast<CCNode*>(cells->objectAtIndex(2))->getTag(), LineupHeadCell::kLockCellTag);
    EXPECT_TRUE(shows(itemOf(2)->getChildByTag(LineupHeadCell::kHeadTag), "home_lock_cell.png"));

    // The items call the strip's selector with themselves; the lock, given none, calls nothing.
    itemOf(0)->activate();
    itemOf(1)->activate();
    itemOf(2)->activate();
    EXPECT_EQ(taps.tags, (std::vector<int>{1, 2}));
}

}  // namespace
