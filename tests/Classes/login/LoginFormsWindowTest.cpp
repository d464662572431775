// The login road's forms typed as a person types at the window, one table of forms through the same
// steps: a click on a field, ASCII and Chinese typed, Return, a click on another field, a click
// beside the fields and the form's button pressed while a field has the keyboard.
#include <gtest/gtest.h>

#include "ClientStartTest.h"

#include "AccountPage.h"
#include "CreateAccountPage.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GUI/CCEditBox/CCEditBoxImplIOS.h"
#include "GUI/CCEditBox/EditBoxImplIOS.h"
#include "LoginPage.h"
#include "PlatformHandlerVantro.h"
#include "SceneManager.h"
#include "SelectHeroPage.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/PlayerRoad.h"
#include "tools/CCSceneBase.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace engine;
using engine::extension::CCEditBox;
using engine::extension::CCEditBoxImplIOS;
using testsupport::UIDriver;

UITextField* nativeField(CCEditBox* box) {
    return static_cast<CCEditBoxImplIOS*>(box->getImpl())->systemControl()->textField();
}

// The edit box whose field has the keyboard; null when none has.
CCEditBox* focused(const std::vector<CCEditBox*>& fields) {
    for (CCEditBox* box : fields)
        if (UIResponder::firstResponder() == nativeField(box)) return box;
    return nullptr;
}

std::string sceneName(UIDriver& driver) {
    auto* scene = dynamic_cast<CCSceneBase*>(driver.runningScene());
    return scene && scene->getSceneName() ? scene->getSceneName() : "";
}

template <class Page>
Page* mainLayer(UIDriver& driver) {
    CCScene* scene = driver.runningScene();
    return scene ? dynamic_cast<Page*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
}

struct Form {
    const char* name;
    // The world of a player without a role, for the hero's name.
    bool newPlayer;
    // Opens the form from the start of the client; its fields in the form's order.
    std::function<std::vector<CCEditBox*>(UIDriver&)> open;
    // Fills the fields but the last so that the form's button can do its action.
    std::function<void(const std::vector<CCEditBox*>&)> prefill;
    // The form's button.
    std::function<CCNode*(UIDriver&)> button;
    // Whether the button's action has been done.
    std::function<bool(UIDriver&)> done;
    // What the last field takes to let the action go.
    const char* lastText;
};

AccountPage* accountPage(UIDriver& driver) {
    LoginPage* login = testsupport::awaitLoginPage(driver);
    return login ? dynamic_cast<AccountPage*>(login->getChildByTag(LoginPage::kAccountPageTag)) : nullptr;
}

std::vector<CCEditBox*> openAccountPage(UIDriver& driver) {
    if (!testsupport::awaitLoginPage(driver) || !driver.tapOnWindow(driver.findByMember("m_pSpriteBG1"))) return {};
    AccountPage* page = accountPage(driver);
    return page ? std::vector<CCEditBox*>{page->getMailBox(), page->getPasswordBox()} : std::vector<CCEditBox*>{};
}

std::vector<CCEditBox*> openNewAccountPage(UIDriver& driver) {
    if (openAccountPage(driver).empty() || !driver.tapOnWindow(driver.findByText("New account")) ||
        !driver.stepUntil([&] { return sceneName(driver) == CreateAccountPage::kSceneName; }, "the new account form"))
        return {};
    auto* form = mainLayer<CreateAccountPage>(driver);
    if (!form) return {};
    std::vector<CCEditBox*> fields;
    for (int index = 0; index < CreateAccountPage::kInputBoxCount; ++index) fields.push_back(form->getEditBox(index));
    return fields;
}

std::vector<CCEditBox*> openHeroName(UIDriver& driver) {
    PlatformHandlerVantro::saveAccount(testsupport::DevServerFixture::demoUuid(), "demo@cardgame.local",
                                       testsupport::DevServerFixture::demoPassword());
    if (!testsupport::awaitLoginPage(driver) || !testsupport::tapEnter(driver) || !testsupport::awaitOpening(driver) ||
        !testsupport::skipOpening(driver) ||
        !driver.stepUntil([&] { return mainLayer<SelectHeroPage>(driver) != nullptr; }, "hero selection") ||
        !driver.step(30))
        return {};
    return {mainLayer<SelectHeroPage>(driver)->getNameBox()};
}

const Form kForms[] = {
    {"Account", false, openAccountPage,
     [](const std::vector<CCEditBox*>& fields) { fields[0]->setText("demo@cardgame.local"); },
     [](UIDriver& driver) { return driver.findByText("Log in"); },
     [](UIDriver& driver) { return testsupport::awaitLoginPage(driver) && !accountPage(driver); },
     testsupport::DevServerFixture::demoPassword()},
    {"NewAccount", false, openNewAccountPage,
     [](const std::vector<CCEditBox*>& fields) {
         fields[0]->setText("newcomer@cardgame.local");
         fields[1]->setText("fresh-1");
         fields[2]->setText("fresh-1");
     },
     [](UIDriver& driver) { return driver.findByText("Create"); },
     [](UIDriver& driver) { return sceneName(driver) != CreateAccountPage::kSceneName; }, "13800138000"},
    {"HeroName", true, openHeroName, [](const std::vector<CCEditBox*>&) {},
     [](UIDriver& driver) { return driver.findByMember("m_pConfirmBtn"); },
     [](UIDriver& driver) { return mainLayer<SelectHeroPage>(driver) == nullptr; }, "阿兰"},
};

devserver::WorldSwitches switchesOf(const Form& form) {
    devserver::WorldSwitches switches;
    switches.newPlayer = form.newPlayer;
    return switches;
}

class LoginFormsWindowTest : public logintest::ClientStartTest, public ::testing::WithParamInterface<Form> {
protected:
    LoginFormsWindowTest() : ClientStartTest(switchesOf(GetParam())) {}

    void clickAndType(CCEditBox* box, const std::string& text) {
        ASSERT_TRUE(driver.tapOnWindow(box)) << driver.lastError();
        ASSERT_EQ(UIResponder::firstResponder(), nativeField(box)) << "a click on the field gives it the keyboard";
        ASSERT_TRUE(driver.clearFocusedField()) << driver.lastError();
        ASSERT_TRUE(driver.typeOnWindow(text)) << driver.lastError();
    }
    std::vector<std::string> texts(const std::vector<CCEditBox*>& fields) {
        std::vector<std::string> all;
        for (CCEditBox* box : fields) all.push_back(box->getText());
        return all;
    }
    // A click on the form beside its fields: in the free band above the first one.
    bool clickBeside(const std::vector<CCEditBox*>& fields) {
        const CCRect box = fields.front()->boundingBox();
        const CCPoint world = fields.front()->getParent()->convertToWorldSpace(CCPoint(box.getMinX(), box.getMaxY()));
        return driver.tapAt(CCPoint(world.x + 4, world.y + 60));
    }
};

// Each field takes what is typed, ASCII and Chinese alike, and Return goes on to the next field or,
// in the last, ends the editing.
TEST_P(LoginFormsWindowTest, ReturnGoesOnToTheNextFieldAndEndsEditingInTheLast) {
    const std::vector<CCEditBox*> fields = GetParam().open(driver);
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(fields.front())) << driver.lastError();
    for (size_t index = 0; index < fields.size(); ++index) {
        SCOPED_TRACE(index);
        ASSERT_EQ(focused(fields), fields[index]);
        ASSERT_TRUE(driver.clearFocusedField()) << driver.lastError();
        ASSERT_TRUE(driver.typeOnWindow("ab")) << driver.lastError();
        ASSERT_TRUE(driver.typeOnWindow("名字")) << driver.lastError();
        EXPECT_EQ(nativeField(fields[index])->text(), "ab名字");
        ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
        EXPECT_STREQ(fields[index]->getText(), "ab名字");
    }
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "Return in the last field ends the editing";
    EXPECT_FALSE(UIKeyboard::shared().isShown());
}

// A click on another field takes the keyboard there; a click beside the fields ends the editing and
// changes nothing else: no field takes the focus and the form stays as it was.
TEST_P(LoginFormsWindowTest, AClickElsewhereMovesTheFocusOrEndsEditingAndChangesNothingElse) {
    const std::vector<CCEditBox*> fields = GetParam().open(driver);
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    const std::string scene = sceneName(driver);
    clickAndType(fields.back(), "ab");
    if (fields.size() > 1) {
        clickAndType(fields.front(), "cd");
        EXPECT_STREQ(fields.back()->getText(), "ab");
        EXPECT_EQ(focused(fields), fields.front()) << "the click moved the focus";
    }
    const std::vector<std::string> before = texts(fields);
    ASSERT_TRUE(clickBeside(fields)) << driver.lastError();
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "a click beside the fields ends the editing";
    ASSERT_TRUE(driver.typeOnWindow("x")) << driver.lastError();
    EXPECT_EQ(texts(fields), before) << "no field took the focus";
    EXPECT_EQ(sceneName(driver), scene);
    for (CCEditBox* box : fields) EXPECT_TRUE(UIDriver::isShown(box)) << "the form stays";
}

// The form's button pressed while the last field still has the keyboard does the form's action.
TEST_P(LoginFormsWindowTest, TheButtonPressedWhileAFieldIsEditedDoesItsAction) {
    const std::vector<CCEditBox*> fields = GetParam().open(driver);
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    GetParam().prefill(fields);
    clickAndType(fields.back(), GetParam().lastText);
    ASSERT_TRUE(driver.tapOnWindow(GetParam().button(driver))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return GetParam().done(driver); }, "the form's action"));
}

INSTANTIATE_TEST_SUITE_P(Forms, LoginFormsWindowTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class HeroNameWindowTest : public logintest::ClientStartTest {
protected:
    HeroNameWindowTest() : ClientStartTest(switchesOf(kForms[2])) {}
};

// The name box takes as many characters as a name may have and no more, so the name typed in full
// is the one sent: Confirm never answers that the name is too long.
TEST_F(HeroNameWindowTest, TheBoxTakesNoMoreCharactersThanANameMayHave) {
    const std::vector<CCEditBox*> fields = openHeroName(driver);
    ASSERT_EQ(fields.size(), 1u) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(fields.front())) << driver.lastError();
    auto* field = dynamic_cast<UITextField*>(UIResponder::firstResponder());
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(driver.clearFocusedField()) << driver.lastError();
    ASSERT_TRUE(driver.typeOnWindow("Aldric诸葛")) << driver.lastError();
    EXPECT_EQ(field->text(), "Aldric");
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pConfirmBtn"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return mainLayer<SelectHeroPage>(driver) == nullptr; }, "the hero made"))
        << driver.lastError();
}

}  // namespace
