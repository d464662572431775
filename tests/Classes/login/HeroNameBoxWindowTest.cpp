// The hero's name box typed as a person types at the window, on the client started in-process
// against the demo world of a player without a role.
#include <gtest/gtest.h>

#include "ClientStartTest.h"

#include "GUI/CCEditBox/CCEditBox.h"
#include "PlatformHandlerVantro.h"
#include "SceneManager.h"
#include "SelectHeroPage.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/PlayerRoad.h"

namespace {

using namespace engine;
using testsupport::UIDriver;

devserver::WorldSwitches newPlayer() {
    devserver::WorldSwitches switches;
    switches.newPlayer = true;
    return switches;
}

class HeroNameWindowTest : public logintest::ClientStartTest {
protected:
    HeroNameWindowTest() : ClientStartTest(newPlayer()) {}

    SelectHeroPage* heroPage() {
        CCScene* scene = driver.runningScene();
        return scene ? dynamic_cast<SelectHeroPage*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    // The hero selection after the login and the opening, as a new player reaches it.
    SelectHeroPage* openHeroPage() {
        PlatformHandlerVantro::saveAccount(testsupport::DevServerFixture::demoUuid(), "demo@cardgame.local",
                                           testsupport::DevServerFixture::demoPassword());
        if (!testsupport::awaitLoginPage(driver) || !testsupport::tapEnter(driver) ||
            !testsupport::awaitOpening(driver) || !testsupport::skipOpening(driver) ||
            !driver.stepUntil([&] { return heroPage() != nullptr; }, "hero selection") || !driver.step(30))
            return nullptr;
        return heroPage();
    }
};

// The name box takes as many characters as a name may have and no more, so the name typed in full
// is the one sent: Confirm never answers that the name is too long.
TEST_F(HeroNameWindowTest, TheBoxTakesNoMoreCharactersThanANameMayHave) {
    SelectHeroPage* page = openHeroPage();
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(page->getNameBox())) << driver.lastError();
    auto* field = dynamic_cast<UITextField*>(UIResponder::firstResponder());
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(driver.clearFocusedField()) << driver.lastError();
    ASSERT_TRUE(driver.typeOnWindow("Aldric诸葛")) << driver.lastError();
    EXPECT_EQ(field->text(), "Aldric");
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pConfirmBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return heroPage() == nullptr; }, "the hero made")) << driver.lastError();
}

}  // namespace
