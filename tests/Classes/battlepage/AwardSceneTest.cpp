// The award scene and the versus scene before a battle.
#include "testsupport/BattleFixture.h"
#include "NotificationIds.h"

#include "AwardScene.h"
#include "BattleReadyScene.h"
#include "SceneManager.h"
#include "base_nodes/CCRGBAProtocol.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"

namespace battle_test {
namespace {

class AwardSceneTest : public BattleTest {
protected:
    void TearDown() override {
        SceneManager::getInstance()->setSceneParams(nullptr, nullptr);
        BattleTest::TearDown();
    }
    AwardScene* award(int stars, const std::string& second,
                      const std::string& picture = "mainresource/pic/knight/1001.jpg.mine") {
        TaskModel::AwardData* data = TaskModel::AwardData::create();
        data->name = "Lancelot";
        data->description = "A knight.";
        data->picture = picture;
        data->star = stars;
        data->valueText = "43-63";
        data->secondValueText = second;
        data->type = 0;
        SceneManager::getInstance()->setSceneParams(data, nullptr);
        AwardScene* made = AwardScene::create();
        if (made) scene->addChild(made);
        return made;
    }
    static std::string text(engine::CCNode* parent, int tag) {
        engine::CCLabelTTF* label = parent ? dynamic_cast<engine::CCLabelTTF*>(parent->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<none>";
    }
    // The node's box on the screen.
    static engine::CCRect onScreen(engine::CCNode* node) {
        const engine::CCPoint low = node->convertToWorldSpace(engine::CCPoint(0, 0));
        const engine::CCPoint high =
            node->convertToWorldSpace(engine::CCPoint(node->getContentSize().width, node->getContentSize().height));
        return engine::CCRect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
};

TEST_F(AwardSceneTest, TheCardShowsTheRewardWithItsStars) {
    struct Case {
        int stars;
        const char* second;
        int framesToTouch;  // the opening timeline's length
    };
    const Case cases[] = {{3, "32-47", 18}, {4, "", 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        AwardScene* page = award(c.stars, c.second);
        ASSERT_NE(page, nullptr);
        engine::CCNode* panel = page->getRootNode()->getChildByTag(1);
        EXPECT_EQ(text(panel, 1), "Lancelot");
        EXPECT_EQ(text(panel, 2), "43-63");
        EXPECT_EQ(text(panel, 3), c.second);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->getChildByTag(4 + i)->isVisible(), i < c.stars) << i;
        EXPECT_EQ(panel->getChildByTag(12)->isVisible(), std::string(c.second) != "");
        EXPECT_EQ(text(page->getRootNode()->getChildByTag(2), 1), "A knight.");

        Posted posted;
        page->ccTouchEnded(nullptr, nullptr);
        EXPECT_EQ(posted.count(kCloseAwardScene), 0) << "a touch during the opening does nothing";
        tick(c.framesToTouch + 6);
        ASSERT_TRUE(page->isTouchOn());
        page->ccTouchEnded(nullptr, nullptr);
        EXPECT_EQ(posted.count(kCloseAwardScene), 1);
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(AwardSceneTest, ThePictureStandsInTheMiddleOfItsCardBetweenTheStarsAndTheValues) {
    // A picture smaller than the card's background, as the new player's heroes have.
    AwardScene* page = award(5, "32-47", "mainresource/pic/knight/141.png.mine");
    ASSERT_NE(page, nullptr);
    engine::CCNode* panel = page->getRootNode()->getChildByTag(1);
    engine::CCNode* card = panel->getChildByTag(9);
    ASSERT_NE(card->getChildren(), nullptr);
    engine::CCNode* picture = static_cast<engine::CCNode*>(card->getChildren()->objectAtIndex(0));
    const engine::CCRect panelBox = onScreen(panel), cardBox = onScreen(card), pictureBox = onScreen(picture);
    EXPECT_TRUE(panelBox.containsPoint(cardBox.origin) &&
                panelBox.containsPoint(engine::CCPoint(cardBox.getMaxX(), cardBox.getMaxY())))
        << "the card leaves its panel";
    EXPECT_LE(cardBox.getMaxY(), onScreen(panel->getChildByTag(4)).getMinY()) << "the card runs over the stars";
    EXPECT_GE(cardBox.getMinY(), onScreen(panel->getChildByTag(2)).getMaxY()) << "the card runs over the values";
    EXPECT_NEAR(pictureBox.origin.x + pictureBox.size.width / 2, cardBox.origin.x + cardBox.size.width / 2, 0.5f);
    EXPECT_NEAR(pictureBox.origin.y + pictureBox.size.height / 2, cardBox.origin.y + cardBox.size.height / 2, 0.5f);
    EXPECT_LT(pictureBox.size.width, cardBox.size.width);

    // The light glows behind the panel once the box has opened.
    engine::CCNode* light = page->getRootNode()->getChildByTag(12)->getChildByTag(1)->getChildByTag(1);
    EXPECT_LT(page->getRootNode()->getChildByTag(12)->getOrderOfArrival(), panel->getOrderOfArrival());
    tick(36);
    ASSERT_TRUE(page->isTouchOn());
    EXPECT_GT(dynamic_cast<engine::CCRGBAProtocol*>(light)->getOpacity(), 0);
    page->removeFromParentAndCleanup(true);

    // Without the box there is no light.
    page = award(3, "");
    ASSERT_NE(page, nullptr);
    tick(24);
    light = page->getRootNode()->getChildByTag(12)->getChildByTag(1)->getChildByTag(1);
    EXPECT_EQ(dynamic_cast<engine::CCRGBAProtocol*>(light)->getOpacity(), 0);
    page->removeFromParentAndCleanup(true);
}

TEST_F(AwardSceneTest, WithoutARewardTheSceneStaysEmpty) {
    SceneManager::getInstance()->setSceneParams(nullptr, nullptr);
    AwardScene* page = AwardScene::create();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page->getRootNode()->getChildByTag(1), 1), "");
    EXPECT_FALSE(page->isTouchOn());
}

TEST_F(AwardSceneTest, TheVersusSceneNamesBothSidesAndHandsOverToTheBattle) {
    setBattle(true, 10, 10, 10, 10, {knight(1001, 10, 10)}, {});
    Posted posted;
    BattleReadyScene* ready = BattleReadyScene::create();
    ASSERT_NE(ready, nullptr);
    scene->addChild(ready);
    for (int side : {1, 2}) {
        engine::CCNode* panel = ready->getRootNode()->getChildByTag(side);
        EXPECT_EQ(text(panel->getChildByTag(1), 1), side == 1 ? "Aldric" : "Bridge Troll");
        EXPECT_EQ(panel->getChildByTag(2) != nullptr, side == 1) << "a side without heroes keeps the layout's picture";
    }
    tick(45);
    EXPECT_EQ(posted.count(kOpenBattleScene), 1);
}

}  // namespace
}  // namespace battle_test
