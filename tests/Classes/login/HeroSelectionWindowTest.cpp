// Hero selection clicked on the window as a new player meets it: the demo account without a role,
// the opening skipped, and each of the six heroes clicked in turn becomes the one picked.
#include <gtest/gtest.h>

#include "ClientStartTest.h"

#include "PlatformHandlerVantro.h"
#include "brel.pb.h"
#include "SceneManager.h"
#include "cocoa/CCAffineTransform.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenu.h"
#include "SelectHeroPage.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/PlayerRoad.h"

#include <vector>

namespace {

devserver::WorldSwitches newPlayer() {
    devserver::WorldSwitches switches;
    switches.newPlayer = true;
    return switches;
}

class HeroSelectionWindowTest : public logintest::ClientStartTest {
protected:
    HeroSelectionWindowTest() : ClientStartTest(newPlayer()) {}

    SelectHeroPage* page() {
        engine::CCScene* scene = driver.runningScene();
        return scene ? dynamic_cast<SelectHeroPage*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    // The avatar button of this index: the child of that tag of the menu tagged 100.
    static engine::CCNode* avatarButton(engine::CCNode* root, int index) {
        engine::CCArray* children = root ? root->getChildren() : nullptr;
        for (unsigned i = 0; children && i < children->count(); ++i) {
            auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (child->getTag() == kAvatarMenuTag && dynamic_cast<engine::CCMenu*>(child))
                return child->getChildByTag(index);
            if (engine::CCNode* found = avatarButton(child, index)) return found;
        }
        return nullptr;
    }
    static const int kAvatarMenuTag = 100;
    std::vector<devserver::Frame> m_frames;
};

TEST_F(HeroSelectionWindowTest, EachHeroClickedIsTheOnePicked) {
    PlatformHandlerVantro::saveAccount(testsupport::DevServerFixture::demoUuid(), "demo@cardgame.local",
                                       testsupport::DevServerFixture::demoPassword());
    ASSERT_NE(testsupport::awaitLoginPage(driver), nullptr) << driver.lastError();
    ASSERT_TRUE(testsupport::tapEnter(driver)) << driver.lastError();
    ASSERT_TRUE(testsupport::awaitOpening(driver)) << driver.lastError();
    ASSERT_TRUE(testsupport::skipOpening(driver)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page() != nullptr; }, "hero selection")) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    // Each hero's icon over the small frame of its stars.
    for (int index = 0; index < SelectHeroPage::kHeroCount; ++index) {
        engine::CCNode* avatar = avatarButton(page(), index);
        engine::CCNode* holder = avatar ? avatar->getChildByTag(1001) : nullptr;
        engine::CCNode* frame = holder ? holder->getChildByTag(1000) : nullptr;
        ASSERT_NE(frame, nullptr) << index;
        EXPECT_FLOAT_EQ(frame->getContentSize().width, 96) << index;
    }
    // A person clicks anywhere on the hero's picture, not only at its middle: near its top here.
    for (int index : {3, 0, 5, 1, 4, 2}) {
        engine::CCNode* avatar = avatarButton(page(), index);
        engine::CCNode* icon = avatar ? avatar->getChildByTag(1001) : nullptr;
        ASSERT_NE(icon, nullptr) << index;
        const engine::CCSize size = icon->getContentSize();
        const engine::CCRect box = engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                                                      icon->nodeToWorldTransform());
        ASSERT_GT(box.size.height, 40) << index;
        const engine::CCPoint nearTheTop(box.getMinX() + box.size.width * 0.5f,
                                         box.getMinY() + box.size.height * 0.85f);
        ASSERT_TRUE(driver.tapOnWindowAt(nearTheTop)) << driver.lastError();
        ASSERT_TRUE(driver.step(10));
        EXPECT_EQ(page()->getSelectedIndex(), index);
    }
    // The last one clicked is the hero the role is created with.
    ASSERT_TRUE(testsupport::confirmHero(driver)) << driver.lastError();
    const devserver::Frame* create = nullptr;
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            m_frames = world.server().game().received();
            for (const devserver::Frame& frame : m_frames)
                if (frame.command == brel::ID_C2S_Create) create = &frame;
            return create != nullptr;
        },
        "the role creation request"))
        << driver.lastError();
    brel::C2S_Create request;
    ASSERT_TRUE(request.ParseFromString(create->body));
    EXPECT_EQ(int(request.pick_card_info_id()), SelectHeroPage::heroId(2));
}

}  // namespace
