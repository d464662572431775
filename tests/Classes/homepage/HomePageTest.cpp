// The home page of the demo bundle on a role set up by each test: level locks, the guide hint, the
// strips, the activity column and the badges.
#include <gtest/gtest.h>
#include "NotificationIds.h"

#include "ActivityDataManager.h"
#include "AwardModel.h"
#include "CCBReader/CCBMemberBindingObserver.h"
#include "CCBReader/CCBReader.h"
#include "CCDirector.h"
#include "CCScheduler.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "DisableFuncConfig.h"
#include "DynamicActivityModel.h"
#include "Foundation/NSBundle.h"
#include "GuideManager.h"
#include "HomePage.h"
#include "LocalSetting.h"
#include "LootDataManager.h"
#include "MailInfo.h"
#include "MonthCardModel.h"
#include "NoticePadDialog.h"
#include "NoticePadModel.h"
#include "Notification.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "RankingActivityModel.h"
#include "SceneManager.h"
#include "SharedRecords.h"
#include "ServerTime.h"
#include "SlotInfoList.h"
#include "TipsNum.h"
#include "WorldBossManager.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "brel.pb.h"
#include "out_base.pb.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DemoSceneTest.h"
#include "testsupport/TempTable.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

// One posted notification with its objects as text: an integer's value, a string's text.
struct Posted {
    int id;
    std::string first;
    std::string second;
};

std::string describe(CCObject* object) {
    if (CCInteger* number = dynamic_cast<CCInteger*>(object)) return std::to_string(number->getValue());
    if (CCString* text = dynamic_cast<CCString*>(object)) return text->getCString();
    return object ? "?" : "";
}

// The notice pad shown on the scene, or null.
NoticePadDialog* noticePadOn(CCScene* scene) {
    CCArray* children = scene->getChildren();
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (auto* pad = dynamic_cast<NoticePadDialog*>(children->objectAtIndex(i))) return pad;
    return nullptr;
}

// The nodes the layouts bound, by member name.
struct Bindings : extension::CCBMemberBindingObserver {
    std::map<std::string, CCNode*> nodes;
    void onMemberBound(CCNode* node, const std::string& name) override { nodes[name] = node; }
};

struct Recorder : ObserverProtocol {
    std::vector<Posted> posted;
    void onNotification(NotificationMsg* message) override {
        posted.push_back({message->id, describe(message->first), describe(message->second)});
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Posted& p : posted) out.push_back(p.id);
        return out;
    }
};

class HomePageTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        for (int key : {LocalSetting::kLoot, LocalSetting::kCopy, LocalSetting::kArena})
            LocalSetting::setBool(key, false);
        setRole(2);
        // The page's navigation is only recorded here: the scene manager does not switch.
        SceneManager::getInstance()->setNavigating(false);
        NotificationManager::getInstance()->addObserver(&recorder);
        NotificationManager::getInstance()->update(0);
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&recorder);
        SceneManager::getInstance()->setNavigating(true);
        NotificationManager::getInstance()->update(0);
        if (page) page->release();
        SlotInfoList::clear();
        DataManager::destroyInstance();
        DemoSceneTest::TearDown();
    }

    void setRole(int level, int rechargeCount = 0, int vip = 0) {
        RoleInfo& role = DataManager::getInstance()->getRoleInfo();
        role.level = level;
        role.recharge_count = rechargeCount;
        role.vip = vip;
    }
    void addSlots(int count) {
        for (int i = 0; i < count; ++i) {
            out_base::Slot slot;
            slot.set_slot(uint32_t(i + 1));
            SlotInfoList::addSlot(slot);
        }
    }
    // A new page on the stage, as the scene manager makes it.
    HomePage* open() {
        if (page) {
            page->removeFromParentAndCleanup(true);
            page->release();
        }
        extension::CCBReader::setMemberBindingObserver(&bindings);
        page = HomePage::create();
        extension::CCBReader::setMemberBindingObserver(nullptr);
        EXPECT_NE(page, nullptr);
        if (!page) return nullptr;
        page->retain();
        scene->addChild(page);
        director->mainLoop();
        recorder.posted.clear();
        return page;
    }
    void press(const char* selector, CCObject* sender = nullptr) {
        SEL_MenuHandler handler = page->onResolveCCBCCMenuItemSelector(page, selector);
        ASSERT_NE(handler, nullptr) << selector;
        (page->*handler)(sender);
    }
    CCNode* bigButton(int tag) {
        return page->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag)->getChildByTag(tag);
    }
    CCMenuItem* stripItem(unsigned index, CCArray* cells) {
        CCNode* cell = static_cast<CCNode*>(cells->objectAtIndex(index));
        return static_cast<CCMenuItem*>(cell->getChildren()->objectAtIndex(0));
    }
    CCMenuItem* functionIcon(int tag) {
        CCArray* cells = page->getFunctionButtons();
        for (unsigned i = 0; i < cells->count(); ++i)
            if (stripItem(i, cells)->getTag() == tag) return stripItem(i, cells);
        return nullptr;
    }
    // The text of the floating tip on the scene; empty without one.
    std::string tip() {
        CCNode* tipNode = scene->getChildByTag(10000);
        CCLabelTTF* label = tipNode ? dynamic_cast<CCLabelTTF*>(tipNode->getChildByTag(1)) : nullptr;
        return label ? label->getString() : "";
    }
    CCNode* member(const char* name) { return bindings.nodes[name]; }
    CCSprite* sprite(const char* name) { return dynamic_cast<CCSprite*>(member(name)); }
    static bool shows(CCSprite* sprite, const char* frameName) {
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
        return frame && sprite->isFrameDisplayed(frame);
    }
    static bool unlocked(CCNode* item) {
        CCBool* flag = dynamic_cast<CCBool*>(item->getUserObject());
        return flag && flag->getValue();
    }

    HomePage* page = nullptr;
    Recorder recorder;
    Bindings bindings;
};

TEST_F(HomePageTest, LevelLocksOfTheBigButtons) {
    const struct {
        int tag;
        const char* selector;
        int unlockLevel;
        const char* lockedTip;
        int opened;
    } buttons[] = {{HomePage::kCopyButtonTag, "onClickCopyBtn", 20, "20 to open the copies", 1138},
                   {HomePage::kLootButtonTag, "onClickLootBtn", 5, "5 to open loot", 1104},
                   {HomePage::kArenaButtonTag, "onClickArenaBtn", 30, "30 to open the arena", 1116},
                   {HomePage::kBloodBattleButtonTag, "onClickBloodBattleBtn", 10, "10 to open the beauties", 1359}};
    for (const auto& button : buttons) {
        for (int level : {button.unlockLevel - 1, button.unlockLevel + 1}) {
            setRole(level);
            ASSERT_TRUE(open());
            CCNode* item = bigButton(button.tag);
            const bool open = level >= button.unlockLevel;
            EXPECT_EQ(unlocked(item), open) << button.selector << " at " << level;
            press(button.selector, item);
            const std::vector<int> ids = recorder.ids();
            const bool navigated = std::find(ids.begin(), ids.end(), button.opened) != ids.end();
            EXPECT_EQ(navigated, open) << button.selector << " at " << level;
            if (!open) {
                EXPECT_EQ(tip(), button.lockedTip);
            }
        }
    }
}

TEST_F(HomePageTest, LockedButtonShowsItsDisabledImage) {
    setRole(2);
    ASSERT_TRUE(open());
    CCMenuItemSprite* loot = dynamic_cast<CCMenuItemSprite*>(bigButton(HomePage::kLootButtonTag));
    ASSERT_NE(loot, nullptr);
    CCSprite* normal = static_cast<CCSprite*>(loot->getNormalImage());
    CCSprite* disabled = static_cast<CCSprite*>(loot->getDisabledImage());
    EXPECT_TRUE(normal->getTextureRect().equals(disabled->getTextureRect()));
    setRole(5);
    ASSERT_TRUE(open());
    loot = static_cast<CCMenuItemSprite*>(bigButton(HomePage::kLootButtonTag));
    normal = static_cast<CCSprite*>(loot->getNormalImage());
    EXPECT_TRUE(shows(normal, "homepage_btn_loot.png"));
}

TEST_F(HomePageTest, FunctionTitlesShowTheirUnlockLevels) {
    // Locked at level 2: each title shows its grey frame and the description the level.
    const struct {
        const char* title;
        const char* desc;
        const char* lockedFrame;
        const char* lockedText;
        const char* unlockedFrame;
        const char* unlockedText;
    } titles[] = {
        {"m_pSpriteLootTitle", "m_pSpriteLootDesc", "homepage_loot_title_disable.png", "5 to unlock",
         "homepage_loot_title.png", "Loot treasure"},
        {"m_pSpriteLoveTitle", "m_pSpriteLoveDesc", "homepage_qingyuan_title_disable.png", "10 to unlock",
         "homepage_qingyuan_title.png", "Meet the beauties"},
        {"m_pSpriteCopyTitle", "m_pSpriteCopyDesc", "homepage_copy_title_disable.png", "20 to unlock",
         "homepage_copy_title.png", "Copy battles"},
        {"m_pSpriteArenaTitle", "m_pSpriteArenaDesc", "homepage_arena_title_disable.png", "30 to unlock",
         "homepage_arena_title.png", "Duel for rank"},
        {"m_pSpriteFamousGeneralTitle", "m_pSpriteFamousGeneralDesc", "homepage_mingjiang_title_disable.png",
         "25 to unlock", "homepage_mingjiang_title.png", "Famous generals"},
    };
    for (int level : {2, 30}) {
        setRole(level);
        ASSERT_TRUE(open());
        for (const auto& t : titles) {
            CCSprite* title = sprite(t.title);
            CCSprite* desc = sprite(t.desc);
            ASSERT_TRUE(title && desc) << t.title;
            const bool locked = level == 2;
            EXPECT_TRUE(shows(title, locked ? t.lockedFrame : t.unlockedFrame)) << t.title << " at " << level;
            CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(desc->getChildByTag(1));
            ASSERT_NE(label, nullptr);
            EXPECT_STREQ(label->getString(), locked ? t.lockedText : t.unlockedText) << t.title;
        }
    }
}

TEST_F(HomePageTest, GuideHintPointsAtTheLastFunctionNotYetOpened) {
    const struct {
        int level;
        bool loot, copy, arena;
        bool shown;
        CCPoint at;
    } cases[] = {{4, false, false, false, false, CCPoint()},        {5, false, false, false, true, CCPoint(554, 429)},
                 {31, false, false, true, true, CCPoint(215, 350)}, {31, false, false, false, true, CCPoint(420, 320)},
                 {31, true, true, true, false, CCPoint()},          {20, true, false, false, true, CCPoint(215, 350)}};
    for (const auto& c : cases) {
        CCPoint at;
        EXPECT_EQ(HomePage::guideHintPosition(c.level, c.loot, c.copy, c.arena, at), c.shown) << c.level;
        if (c.shown) {
            EXPECT_TRUE(at.equals(c.at)) << c.level << ": " << at.x << "," << at.y;
        }
    }
}

TEST_F(HomePageTest, OpeningLootOnceRetiresItsHint) {
    setRole(5);
    ASSERT_TRUE(open());
    CCNode* hint = page->getGuideHint();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(hint->getPosition().equals(CCPoint(554, 429)));
    press("onClickLootBtn", bigButton(HomePage::kLootButtonTag));
    EXPECT_EQ(recorder.ids(), (std::vector<int>{kGuideProgress, kOpenLootPage}));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(LocalSetting::getBool(LocalSetting::kLoot));
    ASSERT_TRUE(open());
    EXPECT_FALSE(page->getGuideHint()->isVisible()) << "the stored key keeps it away on later visits";
}

TEST_F(HomePageTest, CopyAtLevelTwentyStartsTheWeakGuideFirst) {
    const struct {
        int level;
        int guideId;  // 61 and above: the guide is over
        std::vector<int> ids;
    } cases[] = {{20, 61, {1378, 1138}}, {21, 61, {1138}}, {20, 5, {1138}}};
    for (const auto& c : cases) {
        GuideManager::getInstance()->setInitialized(false);
        GuideManager::getInstance()->initWithGuideId(c.guideId);
        setRole(c.level);
        ASSERT_TRUE(open());
        press("onClickCopyBtn", bigButton(HomePage::kCopyButtonTag));
        EXPECT_EQ(recorder.ids(), c.ids) << c.level << ", guide " << c.guideId;
        if (c.ids.size() == 2) {
            EXPECT_EQ(recorder.posted[0].first, "16") << "the copy's weak guide group";
        }
        recorder.posted.clear();
    }
}

TEST_F(HomePageTest, ButtonsThatPostTheirPage) {
    setRole(25);
    ASSERT_TRUE(open());
    const struct {
        const char* selector;
        std::vector<int> ids;
        const char* first;
        const char* second;
    } cases[] = {{"onClickActivityBtn1", {1119}, "", "1"}, {"onClickActivityBtn2", {1119}, "", "2"},
                 {"onClickActivityBtn3", {1119}, "", "4"}, {"onClickTreasureBoxBtn", {1119}, "3", "4"},
                 {"onClickStrategyBtn", {1143}, "", ""},   {"onClickJianghuBtn", {1309, 1101}, "0", ""},
                 {"onClickBattleBtn", {1103}, "", ""},     {"onClickFamousGeneralBtn", {1287}, "", ""},
                 {"onClickPickCardBtn", {1120}, "", ""},   {"onClickVIPBtn", {1406}, "", ""},
                 {"onClickHappyTableBtn", {1448}, "", ""}};
    for (const auto& c : cases) {
        recorder.posted.clear();
        press(c.selector);
        EXPECT_EQ(recorder.ids(), c.ids) << c.selector;
        if (recorder.posted.empty()) continue;
        EXPECT_EQ(recorder.posted.back().first, c.first) << c.selector;
        EXPECT_EQ(recorder.posted.back().second, c.second) << c.selector;
    }
    EXPECT_EQ(page->onResolveCCBCCMenuItemSelector(page, "onClickNoSuchBtn"), nullptr);
    EXPECT_EQ(page->onResolveCCBCCMenuItemSelector(nullptr, "onClickVIPBtn"), nullptr);
}

TEST_F(HomePageTest, TipsInsteadOfPages) {
    const struct {
        int level;
        const char* selector;
        const char* text;
    } cases[] = {{24, "onClickFamousGeneralBtn", "25 to meet the famous generals"},
                 {10, "onClickBBSBtn", "Not available in this edition"}};
    for (const auto& c : cases) {
        setRole(c.level);
        ASSERT_TRUE(open());
        press(c.selector);
        EXPECT_TRUE(recorder.posted.empty()) << c.selector;
        EXPECT_EQ(tip(), c.text) << c.selector;
    }
}

TEST_F(HomePageTest, FunctionStripHoldsElevenIconsWithTheirBadges) {
    ASSERT_TRUE(open());
    CCArray* cells = page->getFunctionButtons();
    std::vector<int> tags;
    for (unsigned i = 0; i < cells->count(); ++i) tags.push_back(stripItem(i, cells)->getTag());
    EXPECT_EQ(tags, (std::vector<int>{7, 1, 2, 3, 4, 12, 8, 13, 11, 5, 9}));
    ASSERT_NE(page->getMailTips(), nullptr);
    ASSERT_NE(page->getAwardTips(), nullptr);
    EXPECT_EQ(page->getMailTips()->getParent(), functionIcon(4));
    EXPECT_EQ(page->getAwardTips()->getParent(), functionIcon(7));
    CCNode* strip =
        page->getRootNode()->getChildByTag(HomePage::kFunctionStripTag)->getChildByTag(HomePage::kStripViewTag);
    EXPECT_NE(strip, nullptr);
}

TEST_F(HomePageTest, FunctionIconsUnderTheirLevels) {
    const struct {
        int tag;
        int level;
        std::vector<int> ids;
        const char* first;
        const char* second;
        const char* tipText;
    } cases[] = {{8, 19, {}, "", "", "20 to open compounding"},
                 {8, 20, {1185}, "1:0", "", ""},
                 {13, 1, {1185}, "", "god", ""},
                 {11, 29, {}, "", "", "30 to open the rankings"},
                 {11, 30, {1405}, "", "", ""},
                 {3, 39, {}, "", "", "40 to open the clans"},
                 {7, 1, {1309, 1108}, "", "", ""},
                 {1, 1, {1107}, "", "", ""},
                 {2, 1, {1185}, "", "", ""},
                 {4, 1, {1238}, "", "", ""},
                 {12, 1, {1406}, "", "", ""},
                 {5, 1, {1114}, "", "", ""},
                 {9, 1, {1319}, "", "", ""}};
    for (const auto& c : cases) {
        setRole(c.level);
        ASSERT_TRUE(open());
        CCMenuItem* icon = functionIcon(c.tag);
        ASSERT_NE(icon, nullptr) << c.tag;
        icon->activate();
        EXPECT_EQ(recorder.ids(), c.ids) << c.tag << " at " << c.level;
        if (!recorder.posted.empty()) {
            EXPECT_EQ(recorder.posted.back().first, c.first) << c.tag;
            EXPECT_EQ(recorder.posted.back().second, c.second) << c.tag;
        }
        if (*c.tipText) {
            EXPECT_EQ(tip(), c.tipText) << c.tag;
        }
    }
}

TEST_F(HomePageTest, HeadStripHasASlotCellPerEntryAndALockCell) {
    addSlots(3);
    ASSERT_TRUE(open());
    CCArray* cells = page->getHeadCells();
    ASSERT_EQ(cells->count(), 4u);
    std::vector<int> itemTags, cellTags;
    for (unsigned i = 0; i < 4; ++i) {
        itemTags.push_back(stripItem(i, cells)->getTag());
        cellTags.push_back(static_cast<CCNode*>(cells->objectAtIndex(i))->getTag());
    }
    EXPECT_EQ(itemTags, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(cellTags, (std::vector<int>{0, 0, 0, -1})) << "empty slots, then the lock cell";
    stripItem(3, cells)->activate();
    ASSERT_EQ(recorder.ids(), (std::vector<int>{kOpenLineupPage}));
    EXPECT_EQ(recorder.posted[0].first, "3");

    // The empty slots' light fades; the lock cell has none.
    CCSprite* light = dynamic_cast<CCSprite*>(stripItem(0, cells)->getChildByTag(1003));
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(stripItem(3, cells)->getChildByTag(1003), nullptr);
    EXPECT_NE(stripItem(3, cells)->getChildByTag(1002), nullptr);
    director->getScheduler()->update(0.5f);
    EXPECT_LT(light->getOpacity(), 255);

    // A new slot list rebuilds the strip.
    addSlots(1);
    NotificationManager::getInstance()->postNotification(kSlotsListed);
    EXPECT_EQ(page->getHeadCells()->count(), 5u);
}

TEST_F(HomePageTest, ActivityTipsOfTheTabs) {
    const struct {
        int level;
        int rechargeCount;
        int welfare, recharge, newZone;
    } cases[] = {{14, 1, 3, 0, 0}, {15, 1, 4, 0, 0}, {35, 1, 5, 0, 0}, {2, 0, 2, 1, 0}};
    // Tab 4 also lists the demo table's treasure boxes (from level 1), money tree (from level 7) and
    // the cook-wine row that is open all day.
    for (const auto& c : cases) {
        setRole(c.level, c.rechargeCount);
        EXPECT_EQ(HomePage::countActivityTips(4), c.welfare) << c.level;
        EXPECT_EQ(HomePage::countActivityTips(2), c.recharge) << c.level;
        EXPECT_EQ(HomePage::countActivityTips(1), c.newZone) << c.level;
    }
}

// The server's own activities add to the tab they name while they are open, and the month card
// adds to the recharge tab while its offers run.
TEST_F(HomePageTest, ActivityTipsCountTheServersOpenActivitiesAndTheMonthCard) {
    // The windows close on "now" itself: the clock must not tick over while the cases run.
    struct StoppedClock {
        static time_t at() { return 1700000000; }
        StoppedClock() { ServerTime::setDeviceClock(&at); }
        ~StoppedClock() { ServerTime::setDeviceClock(nullptr); }
    } stopped;
    const uint32_t now = ServerTime::getInstance()->getCurrentTime();
    struct Window {
        uint32_t tag;
        uint64_t start, end;
    };
    struct Case {
        std::vector<Window> configurable, ranking;
        std::vector<std::pair<uint64_t, uint64_t>> monthCards;
        int recharge, welfare, newZone;
    };
    const std::vector<Case> cases = {
        {{}, {}, {}, 0, 3, 0},
        {{{2, now - 10, now + 10}, {2, now + 10, now + 20}, {4, now - 10, now}}, {}, {}, 1, 4, 0},
        {{}, {{2, now - 10, now + 10}, {2, now - 20, now - 10}, {1, now, now + 10}}, {}, 1, 3, 1},
        {{}, {}, {{now - 10, now + 10}}, 1, 3, 0},
        {{}, {}, {{now + 10, now + 20}}, 0, 3, 0},
        {{{2, now - 10, now + 10}}, {{2, now - 10, now + 10}}, {{now - 10, now + 10}}, 3, 3, 0},
    };
    setRole(14, 1);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        brel::S2C_EnterActivitiesUI configurable;
        configurable.set_ret(0);
        for (const Window& w : c.configurable) {
            out_base::ConfigurableActivity* activity = configurable.add_cas();
            activity->set_id(uint32_t(configurable.cas_size()));
            activity->set_tag(w.tag);
            activity->set_start_time(uint32_t(w.start));
            activity->set_end_time(uint32_t(w.end));
        }
        ASSERT_TRUE(DynamicActivityModel::getInstance()->updateActivityList(configurable));
        brel::S2C_GetRankActivity ranking;
        ranking.set_ret(0);
        for (const Window& w : c.ranking) {
            out_base::RankActivity* activity = ranking.add_activities();
            activity->set_id(uint32_t(ranking.activities_size()));
            activity->set_tag(w.tag);
            activity->set_start_time(w.start);
            activity->set_settle_time(w.end);
            activity->set_end_time(w.end);
        }
        ASSERT_TRUE(RankingActivityModel::getInstance()->updateActivityList(ranking));
        brel::S2C_GetMonthCardConfig monthCards;
        monthCards.set_ret(0);
        for (const auto& [start, end] : c.monthCards) {
            out_base::MonthCardConfig* offer = monthCards.add_month_card_config();
            offer->set_id(uint32_t(monthCards.month_card_config_size()));
            offer->set_start_time(start);
            offer->set_end_time(end);
        }
        ASSERT_TRUE(MonthCardModel::getInstance()->initWithMessage(monthCards));
        EXPECT_EQ(HomePage::countActivityTips(2), c.recharge) << "case " << i;
        EXPECT_EQ(HomePage::countActivityTips(4), c.welfare) << "case " << i;
        EXPECT_EQ(HomePage::countActivityTips(1), c.newZone) << "case " << i;
    }
    DynamicActivityModel::getInstance()->updateActivityList(brel::S2C_EnterActivitiesUI());
    RankingActivityModel::getInstance()->updateActivityList(brel::S2C_GetRankActivity());
    MonthCardModel::getInstance()->reset();
}

TEST_F(HomePageTest, ActivityColumnRisesIntoTheGapsOfHiddenButtons) {
    ASSERT_TRUE(open());
    CCNode* recharge = member("m_pRechangeActivityBtn");
    CCNode* welfare = member("m_pWelfareActivityBtn");
    CCNode* vip = member("m_pVIPBtn");
    CCNode* daily = member("m_dailyLiveBtn");
    // The layout's places: recharge 530, welfare 440, VIP 350, daily live 270 (clear of the line-up strip's fifth
    // head).
    const struct {
        int level, rechargeCount;
        bool rechargeShown;
        float recharge, welfare, vip, daily;
    } cases[] = {{2, 0, true, 610, 520, 430, 350}, {2, 1, false, 610, 620, 530, 450}};
    for (const auto& c : cases) {
        setRole(c.level, c.rechargeCount);
        page->updateActivityButtons();
        EXPECT_EQ(recharge->isVisible(), c.rechargeShown);
        EXPECT_FALSE(member("m_pNewZoneActivityBtn")->isVisible()) << "no seven-day gifts to come";
        EXPECT_FLOAT_EQ(recharge->getPositionY(), c.recharge) << "the hidden recharge button stays";
        EXPECT_FLOAT_EQ(welfare->getPositionY(), c.welfare);
        EXPECT_FLOAT_EQ(vip->getPositionY(), c.vip);
        EXPECT_FLOAT_EQ(daily->getPositionY(), c.daily);
    }
    const struct {
        bool newZone, recharge;
        float rechargeRaise, othersRaise;
    } raises[] = {{true, true, 0, 0}, {true, false, 0, 120}, {false, true, 80, 80}, {false, false, 0, 180}};
    for (const auto& r : raises) {
        const CCPoint raise = HomePage::columnRaise(r.newZone, r.recharge);
        EXPECT_FLOAT_EQ(raise.x, r.rechargeRaise);
        EXPECT_FLOAT_EQ(raise.y, r.othersRaise);
    }
}

TEST_F(HomePageTest, FirstRechargeFlagAndVipButtonFollowTheRoleAtCreation) {
    setRole(2, 0, 0);
    ASSERT_TRUE(open());
    CCNode* flag = member("m_pSpriteRechangeFlag");
    EXPECT_TRUE(flag->isVisible());
    EXPECT_EQ(flag->getParent(), member("m_pRechangeActivityBtn"));
    // Behind the button, it peeks out above it as a ribbon, not sideways towards the screen's edge
    // where it read as a cut corner.
    const CCRect ribbon = flag->boundingBox();
    const CCSize button = member("m_pRechangeActivityBtn")->getContentSize();
    EXPECT_GE(ribbon.getMinX(), 0);
    EXPECT_LE(ribbon.getMaxX(), button.width);
    EXPECT_GT(ribbon.getMaxY(), button.height);
    CCMenuItemSprite* vip = static_cast<CCMenuItemSprite*>(member("m_pVIPBtn"));
    EXPECT_TRUE(shows(static_cast<CCSprite*>(vip->getNormalImage()), "homepage_icon_vip_disable.png"));
    const unsigned greyChildren = vip->getChildrenCount();

    setRole(2, 1, 3);
    ASSERT_TRUE(open());
    EXPECT_FALSE(member("m_pSpriteRechangeFlag")->isVisible());
    vip = static_cast<CCMenuItemSprite*>(member("m_pVIPBtn"));
    EXPECT_TRUE(shows(static_cast<CCSprite*>(vip->getNormalImage()), "homepage_icon_vip.png"));
    EXPECT_EQ(vip->getChildrenCount(), greyChildren + 2) << "the VIP title and its level";
}

TEST_F(HomePageTest, NotificationsDriveTheBadgesAndTheDoubleExperienceButton) {
    ASSERT_TRUE(open());
    CCNode* doubleExp = member("m_pDoubleExpBtn");
    for (bool shown : {false, true}) {
        NotificationManager::getInstance()->postNotification(kExtraServerStatus, nullptr, CCBool::create(shown));
        EXPECT_EQ(doubleExp->isVisible(), shown);
    }
    TipsNum* activity = dynamic_cast<TipsNum*>(member("m_pActivityTips"));
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->getParent(), member("m_pWelfareActivityBtn"));
    // A count told for any tab (all of them, or a taken activity's type) redraws the badge with the
    // home tab's count.
    const int home = ActivityDataManager::getInstance()->claimableForTag(4);
    for (int told : {2, 0}) {
        NotificationManager::getInstance()->postNotification(kActivityStatesCounted, nullptr, CCInteger::create(told));
        EXPECT_EQ(activity->isVisible(), home > 0) << told;
        if (home > 0) EXPECT_EQ(activity->getNumLabel()->getString(), std::to_string(home)) << told;
    }

    for (int n : {3, 0}) {
        page->setSynthesisTipsCount(n);
        EXPECT_EQ(page->getSynthesisTips()->isVisible(), n > 0);
        page->setMailTipsCount(n);
        EXPECT_EQ(page->getMailTips()->isVisible(), n > 0);
        page->setAwardTipsCount(n);
        EXPECT_EQ(page->getAwardTips()->isVisible(), n > 0);
    }
    EXPECT_EQ(page->getSynthesisTips(), page->getRootNode()->getChildByTag(HomePage::kSynthesisBadgeTag));
}

TEST_F(HomePageTest, MailBadgeCountsTheWaitingMailsTheCountPostCarries) {
    ASSERT_TRUE(open());
    std::vector<std::shared_ptr<MailInfo>> carried;
    for (uint32_t state : {1u, 2u, 3u, 2u}) {
        carried.push_back(std::make_shared<MailInfo>());
        carried.back()->setState(state);
    }
    SharedRecords<MailInfo> mails(carried);
    NotificationManager::getInstance()->postNotification(kMailCountChanged, &mails);
    ASSERT_TRUE(page->getMailTips()->isVisible());
    EXPECT_EQ(std::string(page->getMailTips()->getNumLabel()->getString()), "3");
    carried.clear();
    NotificationManager::getInstance()->postNotification(kMailCountChanged, &mails);
    EXPECT_FALSE(page->getMailTips()->isVisible());
}

TEST_F(HomePageTest, SynthesisBadgeCountsTheFinishedSynthesesThePostCarries) {
    ASSERT_TRUE(open());
    brel::S2C_GetSynthesis list;
    for (int remaining : {0, 30, 0}) {
        out_base::Synthesis* synthesis = list.add_synthesis();
        synthesis->set_id(uint32_t(list.synthesis_size()));
        synthesis->set_remaining_duration(remaining);
    }
    LootDataManager* syntheses = LootDataManager::getInstance();
    syntheses->setSyntheses(list);
    NotificationManager::getInstance()->postNotification(kSynthesesChanged, syntheses);
    ASSERT_TRUE(page->getSynthesisTips()->isVisible());
    EXPECT_EQ(std::string(page->getSynthesisTips()->getNumLabel()->getString()), "2");
    syntheses->reset();
    NotificationManager::getInstance()->postNotification(kSynthesesChanged, syntheses);
    EXPECT_FALSE(page->getSynthesisTips()->isVisible());
}

TEST_F(HomePageTest, WhileTheWorldBossBattleIsOpenTheActivityBadgeCountsItToo) {
    ASSERT_TRUE(open());
    TipsNum* activity = dynamic_cast<TipsNum*>(member("m_pActivityTips"));
    ASSERT_NE(activity, nullptr);
    brel::S2C_GetWorldBossBattleInfo battle;
    battle.set_battle_flag(1);
    WorldBossManager::getInstance()->setBattleInfo(battle);
    const int claimable = ActivityDataManager::getInstance()->claimableForTag(4);
    NotificationManager::getInstance()->postNotification(kActivityStatesCounted, nullptr, CCInteger::create(2));
    EXPECT_EQ(activity->getNumLabel()->getString(), std::to_string(claimable + 1));
    // The boss's post carries the battle the store holds.
    Notification::post<kWorldBossInfo>(WorldBossManager::getInstance()->getWorldBossBattleInfo());
    EXPECT_EQ(activity->getNumLabel()->getString(), std::to_string(claimable + 1));

    battle.set_battle_flag(0);
    WorldBossManager::getInstance()->setBattleInfo(battle);
    NotificationManager::getInstance()->postNotification(kActivityStatesCounted, nullptr, CCInteger::create(2));
    EXPECT_EQ(activity->isVisible(), claimable > 0);
    Notification::post<kWorldBossInfo>(WorldBossManager::getInstance()->getWorldBossBattleInfo());
    EXPECT_EQ(activity->isVisible(), claimable > 0);
    if (claimable > 0) {
        EXPECT_EQ(activity->getNumLabel()->getString(), std::to_string(claimable));
    }
    WorldBossManager::getInstance()->clear();
}

TEST_F(HomePageTest, RotaryTableGroupShowsAndTurnsWhileOpen) {
    ASSERT_TRUE(open());
    CCNode* group = member("m_pHappyTableNode");
    CCNode* wheel = member("m_pHappyTableBtn");
    page->updateHappyTable(false);
    EXPECT_FALSE(group->isVisible());
    page->updateHappyTable(true);
    EXPECT_TRUE(group->isVisible());
    director->getScheduler()->update(0);  // the turn's first tick starts it
    director->getScheduler()->update(0.5f);
    EXPECT_NEAR(wheel->getRotation(), 90, 1);
}

TEST_F(HomePageTest, PageNeverShownLeavesNoActionsBehind) {
    addSlots(2);
    HomePage* unseen = HomePage::create();
    ASSERT_NE(unseen, nullptr);
    unseen->retain();
    CCNode* hint = unseen->getGuideHint();
    CCNode* cell = static_cast<CCNode*>(unseen->getHeadCells()->objectAtIndex(0));
    CCNode* light = static_cast<CCNode*>(cell->getChildren()->objectAtIndex(0))->getChildByTag(1003);
    ASSERT_NE(light, nullptr);
    hint->retain();
    light->retain();
    unseen->release();
    CCPoolManager::sharedPoolManager()->pop();
    CCPoolManager::sharedPoolManager()->push();
    // Only this test holds them now: no waiting action keeps them.
    EXPECT_EQ(hint->retainCount(), 1u);
    EXPECT_EQ(light->retainCount(), 1u);
    hint->release();
    light->release();
}

TEST_F(HomePageTest, AchievementBadgeCountsTheFinishedGoalsOnEntryAndOnEachGoalList) {
    loadTempTable({{{"id", "51"}, {"type", "1"}, {"process_value", "5"}}},
                  [](const std::string& path) { return ConfigDataManager::getInstance()->loadAwardCfgs(path); });
    brel::S2C_GetAwardModuleList goals;
    goals.set_ret(0);
    out_base::AwardUnit* goal = goals.add_awards();
    goal->set_award_info_id(51);
    goal->set_get_awarded(false);
    goal->set_complete_num(5);
    AwardModel::getInstance()->initWithMessage(goals);
    setRole(10);
    ASSERT_TRUE(open());
    ASSERT_NE(page->getAwardTips(), nullptr);
    EXPECT_TRUE(page->getAwardTips()->isVisible()) << "counted when the page comes on stage";
    EXPECT_STREQ(page->getAwardTips()->getNumLabel()->getString(), "1");

    goal->set_get_awarded(true);
    AwardModel::getInstance()->initWithMessage(goals);
    NotificationManager::getInstance()->postNotification(kAwardModulesListed, nullptr, nullptr);
    EXPECT_FALSE(page->getAwardTips()->isVisible()) << "the claimed goal leaves the badge";
    AwardModel::getInstance()->clear();
}

TEST_F(HomePageTest, NoticePadOpensByItselfOnceARunAfterTheGuideAboveLevelTwelve) {
    const struct {
        int level;
        int guideId;  // 61: the guide is over
        bool alreadyShown;
        bool opens;
    } cases[] = {{13, 61, false, true}, {12, 61, false, false}, {30, 20, false, false}, {30, 61, true, false}};
    for (const auto& c : cases) {
        GuideManager::getInstance()->setInitialized(false);
        GuideManager::getInstance()->initWithGuideId(c.guideId);
        NoticePadModel::getInstance()->shown = c.alreadyShown;
        setRole(c.level);
        ASSERT_TRUE(open());
        auto padOnStage = [&] { return noticePadOn(scene) != nullptr; };
        director->getScheduler()->update(0.5f);
        EXPECT_FALSE(padOnStage()) << "not before 0.9 s";
        director->getScheduler()->update(0.5f);
        director->mainLoop();
        EXPECT_EQ(padOnStage(), c.opens) << c.level << ", guide " << c.guideId << ", shown " << c.alreadyShown;
        if (NoticePadDialog* pad = noticePadOn(scene)) pad->close();
        director->mainLoop();
        EXPECT_FALSE(padOnStage());
        director->getScheduler()->update(1.0f);
        EXPECT_FALSE(padOnStage()) << "the callback fires once";
    }
    NoticePadModel::getInstance()->shown = false;
}

// Last in this file: the switching row stays in the table for the rest of the program.
TEST_F(HomePageTest, BloodBattleButtonTellsItIsOffWhereTheBuildSwitchesItOff) {
    setRole(30);
    ASSERT_TRUE(open());
    press("onClickBloodBattleBtn", bigButton(HomePage::kBloodBattleButtonTag));
    EXPECT_EQ(recorder.ids(), std::vector<int>{kOpenBeautyPage}) << "switched on: the beauties open";
    recorder.posted.clear();

    const NSPropertyList* version = NSBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
    ASSERT_NE(version, nullptr);
    loadTempTable({{{"platform_id", "1"}, {"system_id", "1"}, {"version", version->stringValue()}}},
                  [](const std::string& path) { return DisableFuncConfig::getInstance()->load(path); });
    press("onClickBloodBattleBtn", bigButton(HomePage::kBloodBattleButtonTag));
    EXPECT_TRUE(recorder.posted.empty());
    EXPECT_EQ(tip(), "Not available in this edition");
}

}  // namespace
