// The platform SDK's forms typed as a person types at the window, one table of forms through the
// same steps: a click on a field, ASCII and Chinese typed, Return along the form's fields, a click
// on another field, a click beside the fields and the form's button pressed while a field has the
// keyboard.
#include "TulmForgetView.h"
#include "TulmLoginView.h"
#include "TulmRegisterView.h"
#include "TulmSdkImp.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "PlatformSdkTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::UIDriver;

// The first view of the class in the view tree, depth first.
template <class View>
View* findView(UIView* root) {
    if (auto* view = dynamic_cast<View*>(root)) return view;
    for (UIView* child : root->subviews())
        if (View* found = findView<View>(child)) return found;
    return nullptr;
}

struct SdkForm {
    const char* name;
    // Opens the form from the SDK's login view; its fields in the order Return goes through them.
    std::function<std::vector<UITextField*>(testsupport::PlatformSdkTest&, UIDriver&)> open;
    // The form's button, and the platform request it sends.
    const char* button;
    const char* request;
};

TulmLoginView* loginView() { return TulmSdkImp::sharedInstance()->currentLoginView(); }

std::vector<UITextField*> loginFields(testsupport::PlatformSdkTest&, UIDriver&) {
    return {loginView()->username(), loginView()->password()};
}

// The form of the class on the SDK's views that show the text.
template <class Form>
Form* formShowing(UIDriver& driver, const std::string& text) {
    UIView* root = driver.findNativeView(text);
    while (root && root->superview()) root = root->superview();
    return root ? findView<Form>(root) : nullptr;
}

std::vector<UITextField*> registrationFields(testsupport::PlatformSdkTest&, UIDriver& driver) {
    if (!driver.tapNativeView(driver.findNativeView("快速注册")) ||
        !driver.stepUntil([&] { return formShowing<TulmRegisterView>(driver, "注册") != nullptr; }, "registration"))
        return {};
    TulmRegisterView* form = formShowing<TulmRegisterView>(driver, "注册");
    return {form->username(), form->password()};
}

std::vector<UITextField*> recoveryFields(testsupport::PlatformSdkTest&, UIDriver& driver) {
    if (!driver.tapNativeView(driver.findNativeView("点击这里找回")) ||
        !driver.stepUntil([&] { return driver.findNativeView("手机找回") != nullptr; }, "the recovery ways") ||
        !driver.tapNativeView(driver.findNativeView("手机找回")) ||
        !driver.stepUntil([&] { return driver.findNativeView("获取验证码") != nullptr; }, "the recovery form"))
        return {};
    TulmForgetView* form = formShowing<TulmForgetView>(driver, "获取验证码");
    return form ? std::vector<UITextField*>{form->username(), form->password(), form->verify()}
                : std::vector<UITextField*>{};
}

const SdkForm kSdkForms[] = {
    {"Login", loginFields, "一键登录", "oauth2/login"},
    {"Registration", registrationFields, "注册", "oauth2/register"},
    {"Recovery", recoveryFields, "获取验证码", "user/cp_phone"},
};

class PlatformSdkFormsTest : public testsupport::PlatformSdkTest, public ::testing::WithParamInterface<SdkForm> {
protected:
    std::vector<UITextField*> openForm() {
        TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
        launch();
        if (!testsupport::awaitLoginPage(driver) || !tapNative("切换账号") || !awaitGone("切换账号") ||
            !awaitNative("一键登录"))
            return {};
        return GetParam().open(*this, driver);
    }
    static std::vector<std::string> texts(const std::vector<UITextField*>& fields) {
        std::vector<std::string> all;
        for (UITextField* field : fields) all.push_back(field->text());
        return all;
    }
    // What the field holds taken back with the backspace key, then the text typed.
    void clickAndRetype(UITextField* field, const std::string& text) {
        ASSERT_TRUE(driver.tapNativeView(field)) << driver.lastError();
        ASSERT_TRUE(field->isFirstResponder()) << "a click on the field gives it the keyboard";
        for (int key = 0; key < 30 && !field->text().empty(); ++key)
            ASSERT_TRUE(driver.pressKey(UIWindowKeyBackspace)) << driver.lastError();
        ASSERT_TRUE(driver.typeOnWindow(text)) << driver.lastError();
    }
    size_t requests() { return world.server().platform().received(GetParam().request).size(); }
};

// Each field takes ASCII and Chinese as typed; Return goes on along the form's fields.
TEST_P(PlatformSdkFormsTest, ReturnGoesOnAlongTheFieldsAndTheTypedTextStays) {
    const std::vector<UITextField*> fields = openForm();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    for (size_t index = 0; index + 1 < fields.size(); ++index) {
        SCOPED_TRACE(index);
        ASSERT_NO_FATAL_FAILURE(clickAndRetype(fields[index], "ab"));
        ASSERT_TRUE(driver.typeOnWindow("名字")) << driver.lastError();
        EXPECT_EQ(fields[index]->text(), "ab名字");
        ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
        EXPECT_TRUE(fields[index + 1]->isFirstResponder()) << "Return goes on to the next field";
    }
}

// A click on another field takes the keyboard there; a click beside the fields ends the editing and
// changes nothing else: the texts stay, the form stays and nothing is sent.
TEST_P(PlatformSdkFormsTest, AClickElsewhereMovesTheFocusOrEndsEditingAndChangesNothingElse) {
    const std::vector<UITextField*> fields = openForm();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    ASSERT_NO_FATAL_FAILURE(clickAndRetype(fields.back(), "ab"));
    ASSERT_NO_FATAL_FAILURE(clickAndRetype(fields.front(), "cd"));
    EXPECT_FALSE(fields.back()->isFirstResponder());
    EXPECT_EQ(fields.back()->text(), "ab");
    const std::vector<std::string> before = texts(fields);
    const size_t sent = requests();
    const CGRect frame = testsupport::NativeViews::frameOnScreen(fields.front());
    ASSERT_TRUE(driver.nativeViews().tapAt(CGPointMake(frame.origin.x - 4, frame.origin.y + frame.size.height / 2)));
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "a click beside the fields ends the editing";
    ASSERT_TRUE(driver.typeOnWindow("x")) << driver.lastError();
    EXPECT_EQ(texts(fields), before) << "no field took the focus";
    EXPECT_TRUE(testsupport::NativeViews::isShown(fields.front())) << "the form stays";
    EXPECT_EQ(requests(), sent);
}

// The form's button pressed while a field still has the keyboard sends the form's request once.
TEST_P(PlatformSdkFormsTest, TheButtonPressedWhileAFieldIsEditedSendsOnce) {
    const std::vector<UITextField*> fields = openForm();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    const size_t sent = requests();
    ASSERT_NO_FATAL_FAILURE(clickAndRetype(fields.front(), "player01"));
    if (fields.size() > 1) ASSERT_NO_FATAL_FAILURE(clickAndRetype(fields[1], "secret-99"));
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView(GetParam().button))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return requests() == sent + 1; }, "the form's request")) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(requests(), sent + 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, PlatformSdkFormsTest, ::testing::ValuesIn(kSdkForms),
                         [](const ::testing::TestParamInfo<SdkForm>& info) { return std::string(info.param.name); });

}  // namespace
