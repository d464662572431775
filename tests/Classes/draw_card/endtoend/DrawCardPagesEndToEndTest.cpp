// The card-draw pages reached as a player reaches them: from the home page's card-draw button,
// against the demo world. The list shows the demo offer; its page shows the preview and prices,
// a single draw shows the won knight in the award scene, and back returns to the list.
#include <gtest/gtest.h>

#include "ActivityDrawCardListCell.h"
#include "ActivityDrawCardPage.h"
#include "ActivityPickCardContent.h"
#include "AwardScene.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "DrawCardCfg.h"
#include "DrawCardInfo.h"
#include "DrawCardModel.h"
#include "HomePage.h"
#include "KnightInfo.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCRevolvingDoorNode.h"
#include "tools/CCTimerLabelTTF.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

class DrawCardPagesEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        prepareWorld();
        ASSERT_TRUE(testsupport::startAtHomePage(driver, world.clientOptions(home.file("home")))) << driver.lastError();
    }
    virtual void prepareWorld() {}
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }
    template <class Page>
    Page* mainLayer() {
        CCScene* scene = driver.runningScene();
        return scene ? dynamic_cast<Page*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    // The home page's card-draw button: the item at (480, 590) of its buttons' menu.
    static CCMenuItem* itemAt(CCNode* node, const CCPoint& place) {
        if (auto* item = dynamic_cast<CCMenuItem*>(node); item && item->getPosition().equals(place)) return item;
        CCObject* object = nullptr;
        CCARRAY_FOREACH(node->getChildren(), object) {
            if (CCMenuItem* found = itemAt(static_cast<CCNode*>(object), place)) return found;
        }
        return nullptr;
    }
    size_t count(uint32_t command) {
        size_t n = 0;
        for (const devserver::Frame& frame : world.server().game().received()) n += frame.command == command;
        return n;
    }
    std::string text(CCNode* label) { return UIDriver::labelText(label); }
    // The offer's page, reached from the home page through the list's first row; null when a step fails.
    // The award scene once it is the running scene; null when it does not come.
    AwardScene* awaitAwardScene() {
        AwardScene* award = nullptr;
        const bool shown = driver.stepUntil(
            [&] {
                award = mainLayer<AwardScene>();
                return SceneManager::getInstance()->getCurrentSceneName() == "awardscene" && award;
            },
            "the award scene", 1200);
        return shown ? award : nullptr;
    }
    ActivityPickCardContent* openOffer() {
        HomePage* homePage = mainLayer<HomePage>();
        if (!homePage || !driver.tap(itemAt(homePage, CCPoint(480, 590))) ||
            !driver.stepUntil([&] { return mainLayer<ActivityDrawCardPage>() != nullptr; }, "the list"))
            return nullptr;
        ActivityDrawCardPage* list = mainLayer<ActivityDrawCardPage>();
        if (!driver.stepUntil([&] { return list->getTableView()->cellAtIndex(0) != nullptr; }, "the offer") ||
            !driver.step(20) || !driver.tap(list->getTableView()->cellAtIndex(0)) ||
            !driver.stepUntil([&] { return mainLayer<ActivityPickCardContent>() != nullptr; }, "the offer's page"))
            return nullptr;
        return mainLayer<ActivityPickCardContent>();
    }

    // The page's gift flag stays on its recharge button's corner through six seconds, in which it
    // wiggles; empty when it does, else what went wrong first.
    std::string giftFlagFault() {
        CCNode* flag = driver.findByMember("m_pFlagRechargeGift");
        CCNode* charge = driver.findByMember("m_pChargeBtn");
        if (!flag || !charge || !UIDriver::isShown(flag)) return "no flag shown, or no recharge button";
        float turned = 0;
        for (int frame = 0; frame < 6 * 60; ++frame) {
            if (!driver.step()) return driver.lastError();
            turned = std::max(turned, std::abs(flag->getRotation()));
            const std::string fault = testsupport::LayoutCheck::badgeCornerFault(flag, charge);
            if (!fault.empty()) return fault;
        }
        return turned > 20 ? "" : "the flag never wiggled";
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(DrawCardPagesEndToEndTest, TheListOpensTheOfferWhoseSingleDrawShowsTheWonKnight) {
    HomePage* homePage = mainLayer<HomePage>();
    ASSERT_TRUE(homePage);
    ASSERT_TRUE(driver.tap(itemAt(homePage, CCPoint(480, 590)))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<ActivityDrawCardPage>() != nullptr; }, "the list"));
    EXPECT_EQ("activity_pick_card_page", SceneManager::getInstance()->getCurrentSceneName());
    ActivityDrawCardPage* list = mainLayer<ActivityDrawCardPage>();
    ASSERT_TRUE(driver.stepUntil([&] { return list->getTableView()->cellAtIndex(0) != nullptr; }, "the offer"));
    ASSERT_TRUE(driver.step(20));
    auto* row = dynamic_cast<ActivityDrawCardListCell*>(list->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(row);
    EXPECT_EQ((std::vector<std::string>{"Knight draw", "unlimited", "unlimited", "unlimited", "50"}),
              (std::vector<std::string>{text(row->getTitle()), text(row->getSingleLeftCount()),
                                        text(row->getContinuousLeftCount()), text(row->getLeftTimeLabel()),
                                        text(row->getPriceNode()->getChildByTag(2))}));
    EXPECT_TRUE(row->getMark()->isVisible());
    ASSERT_TRUE(driver.saveFrame(testing::TempDir() + "activity_pick_card_page.png"));

    ASSERT_TRUE(driver.tap(row)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<ActivityPickCardContent>() != nullptr; }, "the offer's page"));
    EXPECT_EQ("activity_pick_card_content", SceneManager::getInstance()->getCurrentSceneName());
    ActivityPickCardContent* offer = mainLayer<ActivityPickCardContent>();
    EXPECT_EQ(1, offer->getDrawInfoId());
    EXPECT_EQ("Knight draw", text(offer->getTitle()));
    EXPECT_EQ((std::vector<std::string>{"50", "Left: unlimited", "450", "Left: unlimited"}),
              (std::vector<std::string>{
                  text(offer->getPriceNode(1)->getChildByTag(2)), text(offer->getPriceNode(1)->getChildByTag(3)),
                  text(offer->getPriceNode(2)->getChildByTag(2)), text(offer->getPriceNode(2)->getChildByTag(3))}));
    EXPECT_FALSE(offer->getCardList()->isRolling());  // three cards stand still
    ASSERT_TRUE(driver.step(5));
    // As the player sees it once the preview cards' pictures have come in.
    testsupport::finishImageLoads(CCDirector::sharedDirector());
    ASSERT_TRUE(driver.step(2));
    ASSERT_TRUE(driver.saveFrame(testing::TempDir() + "activity_pick_card_content.png"));
    for (const testsupport::LayoutFinding& finding :
         testsupport::LayoutCheck(driver).checkRunningScene("activity_pick_card_content"))
        ADD_FAILURE() << finding.line();

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pPickCardBtn1")));
    ASSERT_TRUE(driver.stepUntil([&] { return count(brel::ID_C2S_DrawCard) == 1; }, "the draw"));
    // The world takes the price and gives a knight, which goes on to the award scene.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
            return role.purchased_gold + role.presented_gold == 300;
        },
        "the price paid"))
        << driver.lastError();
    // The bag's highest knight id is 10 (the one-star Bors): the won knight is the 11th.
    ASSERT_TRUE(
        driver.stepUntil([&] { return DataManager::getInstance()->findKnightById(11) != nullptr; }, "the knight"));
    EXPECT_EQ(0u, offer->getPendingAwardCount());
    // The award scene shows the knight once its pictures are loaded; a touch closes it again.
    AwardScene* award = awaitAwardScene();
    ASSERT_NE(award, nullptr) << driver.lastError();
    const KnightInfo* knight = DataManager::getInstance()->findKnightById(11);
    ASSERT_TRUE(knight && knight->cfg);
    EXPECT_EQ(knight->cfg->name, text(award->getRootNode()->getChildByTag(1)->getChildByTag(1)));
    ASSERT_TRUE(driver.stepUntil([&] { return award->isTouchOn(); }, "the award's opening")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(testing::TempDir() + "activity_pick_card_award.png"));
    // The knight's attack and defence ranges each on its plate, neither hidden by the other's.
    EXPECT_FALSE(text(award->getRootNode()->getChildByTag(1)->getChildByTag(3)).empty());
    for (const testsupport::LayoutFinding& finding : testsupport::LayoutCheck(driver).checkRunningScene("awardscene"))
        ADD_FAILURE() << finding.line();
    driver.tapAt(CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<ActivityPickCardContent>() != nullptr; }, "the offer's page"))
        << driver.lastError();
}

TEST_F(DrawCardPagesEndToEndTest, LeftCountsReadByTheirLimits) {
    out_base::DrawCardStatus status = world.world().state<brel::S2C_GetDrawCardStatus>().draw_card_status(0);
    status.set_limit_type1(6);
    status.set_limit_value1(5);
    status.set_limit_type2(3);
    status.set_limit_value2(20);
    DrawCardInfo* info = DrawCardInfo::create(DrawCardCfg::create(status));
    ASSERT_TRUE(info);
    struct Case {
        int count;
        unsigned limitType;
        bool changes;
        std::string list;
        std::string page;
    };
    const Case cases[] = {
        {3, 6, true, "3/5", "Left: 3"},
        {1, 3, true, "1/20", "Left: 1"},
        {4, 9, true, "4", "Left: 4"},
        {-1, 6, true, "unlimited", "Left: unlimited"},
        {-2, 6, true, "Not open yet", "Left: 0"},
        {-3, 6, false, "as it was", "Left: -3"},
    };
    for (const Case& c : cases) {
        std::string text = "as it was";
        EXPECT_EQ(c.changes, ActivityDrawCardListCell::leftCountText(c.count, *info, c.limitType, text)) << c.count;
        EXPECT_EQ(c.list, text) << c.count;
        EXPECT_EQ(c.page, ActivityPickCardContent::leftCountText(c.count)) << c.count;
    }
}

TEST_F(DrawCardPagesEndToEndTest, BackFromTheOfferReturnsToTheList) {
    ASSERT_TRUE(openOffer()) << driver.lastError();
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pBackBtn")));
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<ActivityDrawCardPage>() != nullptr; }, "the list again"));
    EXPECT_EQ("activity_pick_card_page", SceneManager::getInstance()->getCurrentSceneName());
}

// The gift flag of the list and of the offer's page marks the recharge button it belongs to: it
// sits on the button's corner, and a tap on the corner under it is the button's.
TEST_F(DrawCardPagesEndToEndTest, TheGiftFlagSitsOnItsRechargeButtonsCorner) {
    ActivityPickCardContent* offer = openOffer();
    ASSERT_TRUE(offer) << driver.lastError();
    EXPECT_EQ("", giftFlagFault());
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pBackBtn")));
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<ActivityDrawCardPage>() != nullptr; }, "the list again"));
    EXPECT_EQ("", giftFlagFault());
    for (const testsupport::LayoutFinding& finding :
         testsupport::LayoutCheck(driver).checkRunningScene("activity_pick_card_page"))
        ADD_FAILURE() << finding.line();
    // Where the flag lies over the button, a tap is the button's.
    CCNode* charge = driver.findByMember("m_pChargeBtn");
    ASSERT_NE(charge, nullptr);
    const CCPoint corner =
        charge->convertToWorldSpace(CCPoint(charge->getContentSize().width - 4, charge->getContentSize().height - 4));
    ASSERT_TRUE(driver.tapAt(corner)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pGetAwardBtn") != nullptr; }, "the recharge"))
        << driver.lastError();
}

// The demo offer with another draw method: 1 sets the single draw's button pulsing, 2 the ten
// draw's, 3 (the demo's own) leaves both at rest.
class DrawMethodEndToEndTest : public DrawCardPagesEndToEndTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void prepareWorld() override {
        world.world().state<brel::S2C_GetDrawCardStatus>().mutable_draw_card_status(0)->set_draw_method(GetParam());
    }
};

TEST_P(DrawMethodEndToEndTest, TheOffersDrawMethodSetsItsButtonPulsing) {
    ASSERT_TRUE(openOffer()) << driver.lastError();
    CCNode* single = driver.findByMember("m_pPickCardBtn1");
    CCNode* ten = driver.findByMember("m_pPickCardBtn2");
    ASSERT_TRUE(single && ten) << driver.lastError();
    float singleLargest = 0, tenLargest = 0;
    for (int frame = 0; frame < 150; ++frame) {  // two and a half seconds: more than two beats
        ASSERT_TRUE(driver.step(1));
        singleLargest = std::max(singleLargest, single->getScale());
        tenLargest = std::max(tenLargest, ten->getScale());
    }
    EXPECT_EQ(GetParam() == 1, singleLargest > 1.05f) << singleLargest;
    EXPECT_EQ(GetParam() == 2, tenLargest > 1.05f) << tenLargest;
    EXPECT_LE(std::max(singleLargest, tenLargest), 1.1f + 1e-4f);
    // The pulsing button still draws.
    ASSERT_TRUE(driver.tap(single)) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return count(brel::ID_C2S_DrawCard) == 1; }, "the draw")) << driver.lastError();
}

INSTANTIATE_TEST_SUITE_P(Methods, DrawMethodEndToEndTest, ::testing::Values(1u, 2u, 3u));

// A ten draw for a player with the gold for it, whose first knight's row has no picture.
class TenDrawEndToEndTest : public DrawCardPagesEndToEndTest {
protected:
    void prepareWorld() override { world.world().state<brel::S2C_GetRole>().mutable_role()->set_presented_gold(1000); }
    void TearDown() override {
        if (m_pictureless) m_pictureless->pic_path = m_picture;
        DrawCardPagesEndToEndTest::TearDown();
    }
    void takePictureOf(unsigned heroId) {
        m_pictureless = ConfigDataManager::getInstance()->getHeroCfg(heroId);
        ASSERT_NE(m_pictureless, nullptr);
        m_picture = m_pictureless->pic_path;
        m_pictureless->pic_path.clear();
    }
    HeroCfg* m_pictureless = nullptr;
    std::string m_picture;
};

// The world gives the preview's three knights in turn; the first has no picture to show it by, so
// the award scene passes it over and shows the second, and the rest wait their turn.
TEST_F(TenDrawEndToEndTest, AnAwardWithoutAPictureIsPassedOver) {
    ActivityPickCardContent* offer = openOffer();
    ASSERT_TRUE(offer) << driver.lastError();
    ASSERT_NO_FATAL_FAILURE(takePictureOf(1001));
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pPickCardBtn2"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return count(brel::ID_C2S_DrawCard) == 1; }, "the draw")) << driver.lastError();
    AwardScene* award = awaitAwardScene();
    ASSERT_NE(award, nullptr) << driver.lastError();
    const HeroCfg* second = ConfigDataManager::getInstance()->getHeroCfg(1002);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->name, text(award->getRootNode()->getChildByTag(1)->getChildByTag(1)));
    EXPECT_EQ(8u, offer->getPendingAwardCount());
}

}  // namespace
