#include "HeroSelectionSteps.h"

#include "GUI/CCEditBox/CCEditBox.h"
#include "SceneManager.h"
#include "UIDriver.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"

using namespace engine;

namespace testsupport {

namespace {

const int kNameBoxMaxLength = 16;
// The avatar buttons' places on the design screen: three heroines, a gap, three heroes.
const float kAvatarX[] = {80, 176, 272, 384, 480, 576};
const float kAvatarY = 250;

extension::CCEditBox* nameBox(UIDriver& driver) {
    CCNode* place = driver.findByMember("m_pInputNode");
    if (!place || !place->getChildren()) return nullptr;
    for (unsigned i = 0; i < place->getChildren()->count(); ++i)
        if (auto* box = dynamic_cast<extension::CCEditBox*>(place->getChildren()->objectAtIndex(i))) return box;
    return nullptr;
}

}  // namespace

bool pickHeroAndName(UIDriver& driver, int heroIndex, const std::string& name) {
    CCMenuItem* dice = nullptr;
    if (!driver.stepUntil(
            [&] {
                return SceneManager::getInstance()->getCurrentSceneName() == "select_hero_page" &&
                       (dice = dynamic_cast<CCMenuItem*>(driver.findByMember("m_pItemDice")));
            },
            "the hero selection page"))
        return false;
    driver.tapAt(CCPoint(kAvatarX[heroIndex], kAvatarY));
    if (!driver.tap(dice) || !driver.stepUntil([&] { return !dice->isEnabled(); }, "the dice to spin") ||
        !driver.stepUntil([&] { return dice->isEnabled(); }, "the dice to stop"))
        return false;
    extension::CCEditBox* box = nameBox(driver);
    if (!box || !driver.tap(box)) return false;
    for (int i = 0; i < kNameBoxMaxLength; ++i) UIKeyboard::shared().typeBackspace();
    driver.type(name);
    // The keyboard's Done key ends the editing and lowers the keyboard.
    if (auto* field = dynamic_cast<UITextField*>(UIResponder::firstResponder())) field->pressReturn();
    return driver.step(8);  // the picked hero's frame has slid in
}

}  // namespace testsupport
