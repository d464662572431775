#include <gtest/gtest.h>

#include <string>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "IRoleBonuses.h"
#include "ISharePlatform.h"
#include "LevelUp.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "RoleInfo.h"
#include "SimpleAudioEngine.h"
#include "SocialShareDialog.h"
#include "SocialShareModel.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCSet.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoSceneTest.h"
#include "tools/CCLabelAtlasExt.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace {

class Posted : public ObserverProtocol {
public:
    Posted() { NotificationManager::getInstance()->addObserver(this); }
    ~Posted() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override { ids.push_back(message->id); }
    int count(int id) const {
        int n = 0;
        for (int posted : ids) n += posted == id;
        return n;
    }
    std::vector<int> ids;
};

// The VIP physical extra of the role's VIP level: 5 per level.
class Bonuses : public IRoleBonuses {
public:
    int getRoleAttackDefenceExtra(int) const override { return 0; }
    int getPhysicalExtra(int vip) const override { return 5 * vip; }
    int getEnergyRecoveryReduction() const override { return 0; }
    int getPhysicalRecoveryReduction() const override { return 0; }
};

// A platform whose sharing is on or off as the test says.
class SharePlatform : public ISharePlatform {
public:
    explicit SharePlatform(bool available) : m_available(available) {}
    std::string getWebBaseUrl() override { return ""; }
    bool isShareAvailable() override { return m_available; }
    int shareTypeA(int, const Params&) override { return 0; }
    int shareTypeB(int, const Params&) override { return 0; }

private:
    bool m_available;
};

// The demo role table: levels 1-20 with attack 10 x level, defence 8 x level, energy 30 + 2 x level,
// strength 20 + level and line-up slots from 3 up.
class LevelUpTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        ConfigDataManager* config = ConfigDataManager::getInstance();
        if (!config->isLoaded()) {
            for (const std::string& file : ConfigDataManager::getConfigFileList()) config->loadConfigFile(file);
            config->finishLoading();
        }
        CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("ui_levelup.plist");
        RoleInfo::setBonuses(&bonuses);
    }
    void TearDown() override {
        RoleInfo::setBonuses(nullptr);
        DataManager::destroyInstance();
        audio::SimpleAudioEngine::end();
        DemoSceneTest::TearDown();
    }
    LevelUp* page(int level, int vip = 0) {
        DataManager::getInstance()->getRoleInfo().level = level;
        DataManager::getInstance()->getRoleInfo().vip = vip;
        LevelUp* made = LevelUp::create();
        if (made) scene->addChild(made);
        return made;
    }
    static std::string value(CCNode* row, int tag) {
        CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(row->getChildByTag(tag));
        return label ? label->getString() : "<none>";
    }
    static bool blueArrow(CCNode* row) {
        CCSprite* arrow = dynamic_cast<CCSprite*>(row->getChildByTag(4));
        CCSpriteFrame* blue =
            CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("level_up_arrow_blue.png");
        return arrow && blue && arrow->isFrameDisplayed(blue);
    }
    void tapAt(float x, float y) {
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(1, x, 960 - y);
        CCSet touches;
        touches.addObject(touch);
        director->getTouchDispatcher()->touches(&touches, nullptr, CCTOUCHBEGAN);
        director->getTouchDispatcher()->touches(&touches, nullptr, CCTOUCHENDED);
        touch->release();
    }

    Bonuses bonuses;
};

TEST_F(LevelUpTest, RowsShowTheOldAndNewValuesOfTheLevel) {
    LevelUp* up = page(9, 2);
    ASSERT_NE(up, nullptr);
    const struct {
        CCNode* row;
        const char* before;
        const char* after;
        bool blue;
    } cases[] = {
        {up->getAttackRow(), "80", "90", false},
        {up->getDefenseRow(), "64", "72", false},
        {up->getEnergyRow(), "46", "48", false},
        {up->getPhysicalRow(), "38", "39", false},  // 28 and 29 plus the VIP extra of 10 on both sides
        {up->getLineupRow(), "7", "7", true},       // no new slot: the blue arrow
    };
    for (const auto& c : cases) {
        EXPECT_EQ(value(c.row, 3), c.before);
        EXPECT_EQ(value(c.row, 5), c.after);
        EXPECT_EQ(blueArrow(c.row), c.blue) << c.before;
    }
}

TEST_F(LevelUpTest, LevelNumberReplacesItsPlaceholder) {
    LevelUp* up = page(9);
    ASSERT_NE(up, nullptr);
    CCLabelAtlasExt* number = dynamic_cast<CCLabelAtlasExt*>(up->getLevelNode()->getChildByTag(7));
    ASSERT_NE(number, nullptr) << "the atlas label takes the placeholder's tag";
    EXPECT_EQ(std::string(number->getString()), "9");
    EXPECT_EQ(up->getLevelNode()->getChildrenCount(), 1u);
}

TEST_F(LevelUpTest, MilestoneTipsCountTheLevelsToTen) {
    const struct {
        int level;
        bool visible;
        const char* text;
    } cases[] = {{9, true, "1 more levels to level 10"}, {2, true, "8 more levels to level 10"}, {10, false, ""}};
    for (const auto& c : cases) {
        LevelUp* up = page(c.level);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->getLevelTips()->isVisible(), c.visible) << c.level;
        if (c.visible) {
            EXPECT_EQ(std::string(up->getLevelTips()->getString()), c.text);
        }
        up->removeFromParentAndCleanup(true);
    }
}

TEST_F(LevelUpTest, FirstLevelAndLevelsBeyondTheTableShowNoughtsInsteadOfFailing) {
    LevelUp* first = page(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(value(first->getAttackRow(), 3), "0");
    EXPECT_EQ(value(first->getAttackRow(), 5), "10");
    LevelUp* beyond = page(99);
    ASSERT_NE(beyond, nullptr);
    EXPECT_EQ(value(beyond->getAttackRow(), 3), "0");
}

TEST_F(LevelUpTest, WithoutSharingTheCloseButtonIsCentredAndAnyTouchLeaves) {
    LevelUp::setLevelUpPending(true);
    LevelUp* up = page(9);
    ASSERT_NE(up, nullptr);
    EXPECT_FALSE(LevelUp::isLevelUpPending()) << "a page made clears the pending level-up";
    EXPECT_FALSE(up->getShareBtn()->isVisible());
    EXPECT_FLOAT_EQ(up->getCloseBtn()->getPositionX(), up->getCloseBtn()->getParent()->getContentSize().width / 2);
    Posted posted;
    tapAt(40, 900);
    EXPECT_EQ(posted.count(kCloseLevelUpPage), 1);
    tapAt(40, 900);
    EXPECT_EQ(posted.count(kCloseLevelUpPage), 1) << "one touch is enough";
}

TEST_F(LevelUpTest, TheShareButtonShowsAndOpensTheShareDialogOnlyWhereThePlatformShares) {
    for (bool available : {true, false}) {
        SharePlatform platform(available);
        SocialShareModel::setPlatform(&platform);
        LevelUp* up = page(12);
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->getShareBtn()->isVisible(), available);
        const float centre = up->getCloseBtn()->getParent()->getContentSize().width / 2;
        EXPECT_EQ(up->getCloseBtn()->getPositionX() == centre, !available) << "centred only without sharing";
        up->getShareBtn()->activate();
        bool dialogShown = false;
        CCArray* children = scene->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            dialogShown = dialogShown || dynamic_cast<SocialShareDialog*>(children->objectAtIndex(i));
        EXPECT_EQ(dialogShown, available) << "sharing " << available;
        SocialShareModel::setPlatform(nullptr);
        scene->removeAllChildrenWithCleanup(true);
    }
}

TEST_F(LevelUpTest, CloseButtonLeaves) {
    LevelUp* up = page(9);
    ASSERT_NE(up, nullptr);
    Posted posted;
    up->getCloseBtn()->activate();
    EXPECT_EQ(posted.count(kCloseLevelUpPage), 1);
}

TEST_F(LevelUpTest, GoneTheNextFrameItAnnouncesItself) {
    NotificationManager::getInstance()->update(0);  // what earlier pages left queued
    Posted posted;
    {
        LevelUp* up = page(9);
        ASSERT_NE(up, nullptr);
        up->removeFromParentAndCleanup(true);
        CCPoolManager::sharedPoolManager()->pop();
        CCPoolManager::sharedPoolManager()->push();
    }
    EXPECT_EQ(posted.count(kLevelUpGone), 0) << "deferred";
    NotificationManager::getInstance()->update(0);
    EXPECT_EQ(posted.count(kLevelUpGone), 1);
}

}  // namespace
