// The award scene and the versus scene before a battle.
#include "BattleFixture.h"

#include "AwardScene.h"
#include "BattleReadyScene.h"
#include "SceneManager.h"
#include "label_nodes/CCLabelTTF.h"

namespace battle_test {
namespace {

class AwardSceneTest : public BattleTest {
protected:
    void TearDown() override {
        SceneManager::getInstance()->setSceneParams(nullptr);
        BattleTest::TearDown();
    }
    AwardScene* award(int stars, const std::string& second) {
        TaskModel::AwardData* data = TaskModel::AwardData::create();
        data->name = "Lancelot";
        data->description = "A knight.";
        data->picture = "mainresource/pic/knight/1001.jpg.mine";
        data->star = stars;
        data->valueText = "43-63";
        data->secondValueText = second;
        data->type = 0;
        NotificationMsg message(1179, nullptr, data, nullptr);
        SceneManager::getInstance()->setSceneParams(&message);
        message.unInit();
        AwardScene* made = AwardScene::create();
        if (made) scene->addChild(made);
        return made;
    }
    static std::string text(engine::CCNode* parent, int tag) {
        engine::CCLabelTTF* label = parent ? dynamic_cast<engine::CCLabelTTF*>(parent->getChildByTag(tag)) : nullptr;
        return label ? label->getString() : "<none>";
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
        engine::CCNode* panel = page->getRoot()->getChildByTag(1);
        EXPECT_EQ(text(panel, 1), "Lancelot");
        EXPECT_EQ(text(panel, 2), "43-63");
        EXPECT_EQ(text(panel, 3), c.second);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(panel->getChildByTag(4 + i)->isVisible(), i < c.stars) << i;
        EXPECT_EQ(panel->getChildByTag(12)->isVisible(), std::string(c.second) != "");
        EXPECT_EQ(text(page->getRoot()->getChildByTag(2), 1), "A knight.");

        Posted posted;
        page->ccTouchEnded(nullptr, nullptr);
        EXPECT_EQ(posted.count(AwardScene::kClosed), 0) << "a touch during the opening does nothing";
        tick(c.framesToTouch + 6);
        ASSERT_TRUE(page->isTouchOn());
        page->ccTouchEnded(nullptr, nullptr);
        EXPECT_EQ(posted.count(AwardScene::kClosed), 1);
        page->removeFromParentAndCleanup(true);
    }
}

TEST_F(AwardSceneTest, WithoutARewardTheSceneStaysEmpty) {
    SceneManager::getInstance()->setSceneParams(nullptr);
    AwardScene* page = AwardScene::create();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(text(page->getRoot()->getChildByTag(1), 1), "");
    EXPECT_FALSE(page->isTouchOn());
}

TEST_F(AwardSceneTest, TheVersusSceneNamesBothSidesAndHandsOverToTheBattle) {
    setBattle(true, 10, 10, 10, 10, {knight(1001, 10, 10)}, {});
    Posted posted;
    BattleReadyScene* ready = BattleReadyScene::create();
    ASSERT_NE(ready, nullptr);
    scene->addChild(ready);
    for (int side : {1, 2}) {
        engine::CCNode* panel = ready->getRoot()->getChildByTag(side);
        EXPECT_EQ(text(panel->getChildByTag(1), 1), side == 1 ? "Aldric" : "Bridge Troll");
        EXPECT_EQ(panel->getChildByTag(2) != nullptr, side == 1) << "a side without heroes keeps the layout's picture";
    }
    tick(45);
    EXPECT_EQ(posted.count(BattleReadyScene::kToBattle), 1);
}

}  // namespace
}  // namespace battle_test
