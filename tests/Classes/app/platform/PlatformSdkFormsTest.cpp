// The platform SDK's forms typed as a person types at the window, one table of forms through the
// same steps: a click on a field, ASCII and Chinese typed, Return along the form's fields, a click
// on another field, a click beside the fields and the form's button pressed while a field has the
// keyboard.
#include "AccountViewController.h"
#include "BindPhoneViewController.h"
#include "ChangePasswordViewController.h"
#include "FloatWindow.h"
#include "PopwidowViewController.h"
#include "TulmForgetView.h"
#include "TulmLoginView.h"
#include "TulmRegisterView.h"
#include "TulmSdkImp.h"
#include "TulmSettingViewController.h"
#include "TulmWindowTouch.h"
#include "UIKit/UILabel.h"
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

// The forms, each reached from the SDK's login view: the view itself, the registration and the
// recovery it opens, and, once logged in, the phone binding and the password change of the
// assistant's account page.
enum class SdkRoad { kLogin, kRegistration, kRecovery, kBinding, kPasswordChange };

struct SdkForm {
    const char* name;
    SdkRoad road;
    // The form's button, and the platform request it sends.
    const char* button;
    const char* request;
    // What the first two fields take for the button to send it.
    const char* first;
    const char* second;
    // Whether Return in the last field sends the request too, as the login's does.
    bool lastReturnSends;
    // The captions of the form table's rows that hold the first two fields, where the form has one.
    const char* rowCaptions[2] = {nullptr, nullptr};
};

// The form of the class on the SDK's views that show the text.
template <class Form>
Form* formShowing(UIDriver& driver, const std::string& text) {
    UIView* root = driver.findNativeView(text);
    while (root && root->superview()) root = root->superview();
    return root ? findView<Form>(root) : nullptr;
}

const SdkForm kSdkForms[] = {
    {"Login", SdkRoad::kLogin, "一键登录", "oauth2/login", "player01", "secret-99", true},
    {"Registration", SdkRoad::kRegistration, "注册", "oauth2/register", "player01", "secret-99", false},
    {"Recovery", SdkRoad::kRecovery, "获取验证码", "user/cp_phone", "player01", "secret-99", false},
    {"Binding", SdkRoad::kBinding, "确定", "user/active_phone", "13800138000", "1234", false, {"手机号码", "验证码"}},
    {"PasswordChange",
     SdkRoad::kPasswordChange,
     "确定",
     "user/change_password",
     "brandnew99",
     "brandnew99",
     false,
     {"新的密码", "确认密码"}},
};

class PlatformSdkFormsTest : public testsupport::PlatformSdkTest, public ::testing::WithParamInterface<SdkForm> {
protected:
    // The form's fields in the order Return goes through them.
    std::vector<UITextField*> openForm() {
        TulmSdkImp::sharedInstance()->addUser("demo", "demo-pass");
        launch();
        if (!testsupport::awaitLoginPage(driver) || !tapNative("切换账号") || !awaitGone("切换账号") ||
            !awaitNative("一键登录"))
            return {};
        TulmLoginView* login = TulmSdkImp::sharedInstance()->currentLoginView();
        switch (GetParam().road) {
            case SdkRoad::kLogin:
                return {login->username(), login->password()};
            case SdkRoad::kRegistration: {
                if (!tapNative("快速注册") ||
                    !driver.stepUntil([&] { return formShowing<TulmRegisterView>(driver, "注册") != nullptr; },
                                      "registration"))
                    return {};
                TulmRegisterView* form = formShowing<TulmRegisterView>(driver, "注册");
                return {form->username(), form->password()};
            }
            case SdkRoad::kRecovery: {
                if (!tapNative("点击这里找回") || !tapNative("手机找回") || !awaitNative("获取验证码")) return {};
                TulmForgetView* form = formShowing<TulmForgetView>(driver, "获取验证码");
                if (!form) return {};
                return {form->username(), form->password(), form->verify()};
            }
            case SdkRoad::kBinding:
            case SdkRoad::kPasswordChange:
                return assistantFields(login);
        }
        return {};
    }
    // Logged in and in the game: the assistant's account page, then its phone binding or its
    // password change.
    std::vector<UITextField*> assistantFields(TulmLoginView* login) {
        if (!retype(login->password(), "demo-pass") || !tapNative("一键登录") || !enterAfterThePlatformLogin())
            return {};
        // The assistant's menu stays as an earlier case left it: it is opened only when closed.
        PopwidowViewController* menu = FloatWindow::shareInstance()->popOverWindow()->popcontroller();
        if (!awaitNative("助手") || (menu->show() == 0 && !tapNative("助手"))) return {};
        if (!tapNative("账号") || !awaitNative("绑定手机")) return {};
        AccountViewController* account =
            FloatWindow::shareInstance()->popOverWindow()->popcontroller()->destionController()->accountController();
        if (GetParam().road == SdkRoad::kBinding) {
            if (!tapNative("绑定手机") || !awaitNative("验证码")) return {};
            BindPhoneViewController* bind = account->bindPhoneViewController();
            return {bind->phoneNumberField(), bind->verifyField()};
        }
        if (!tapNative("修改密码")) return {};
        ChangePasswordViewController* change = account->changePasswordController();
        if (!change || !driver.stepUntil([&] { return testsupport::NativeViews::isShown(change->nowPasswordField()); },
                                         "the password change"))
            return {};
        return {change->nowPasswordField(), change->nowConfirmPasswordField()};
    }
    static std::vector<std::string> texts(const std::vector<UITextField*>& fields) {
        std::vector<std::string> all;
        for (UITextField* field : fields) all.push_back(field->text());
        return all;
    }
    size_t requests() { return world.server().platform().received(GetParam().request).size(); }
};

// Each field takes ASCII and Chinese as typed; Return goes on along the form's fields and ends the
// editing in the last one, which sends the form's request only where the form says so (the login).
TEST_P(PlatformSdkFormsTest, ReturnGoesOnAlongTheFieldsAndTheTypedTextStays) {
    const std::vector<UITextField*> fields = openForm();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    const size_t sent = requests();
    ASSERT_TRUE(retype(fields.front(), "")) << driver.lastError();
    for (size_t index = 0; index < fields.size(); ++index) {
        SCOPED_TRACE(index);
        ASSERT_TRUE(fields[index]->isFirstResponder());
        for (size_t key = 0, held = fields[index]->text().size(); key < held; ++key)
            ASSERT_TRUE(driver.pressKey(UIWindowKeyBackspace)) << driver.lastError();
        ASSERT_TRUE(driver.typeOnWindow("ab名字")) << driver.lastError();
        EXPECT_EQ(fields[index]->text(), "ab名字");
        ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
        if (index + 1 < fields.size()) EXPECT_TRUE(fields[index + 1]->isFirstResponder()) << "on to the next field";
    }
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "Return in the last field ends the editing";
    EXPECT_EQ(fields.back()->text(), "ab名字");
    if (GetParam().lastReturnSends) {
        EXPECT_TRUE(driver.stepUntil([&] { return requests() == sent + 1; }, "the form's request"))
            << driver.lastError();
        return;
    }
    EXPECT_TRUE(testsupport::NativeViews::isShown(fields.front())) << "the form stays";
    EXPECT_EQ(requests(), sent);
}

// Escape while a field is edited ends the editing, as a click beside the fields does: the texts
// and the form stay and nothing is sent.
TEST_P(PlatformSdkFormsTest, EscapeEndsTheEditingAndChangesNothingElse) {
    const std::vector<UITextField*> fields = openForm();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    const size_t sent = requests();
    ASSERT_TRUE(retype(fields.front(), "ab")) << driver.lastError();
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "Escape ends the editing";
    EXPECT_EQ(fields.front()->text(), "ab");
    EXPECT_TRUE(testsupport::NativeViews::isShown(fields.front())) << "the form stays";
    EXPECT_EQ(requests(), sent);
}

// A click on another field takes the keyboard there; a click beside the fields ends the editing and
// changes nothing else: the texts stay, the form stays and nothing is sent.
TEST_P(PlatformSdkFormsTest, AClickElsewhereMovesTheFocusOrEndsEditingAndChangesNothingElse) {
    const std::vector<UITextField*> fields = openForm();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    ASSERT_TRUE(retype(fields.back(), "ab")) << driver.lastError();
    ASSERT_TRUE(retype(fields.front(), "cd")) << driver.lastError();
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

// A click anywhere on a field's box gives it the keyboard: near each end and each edge, not only
// where its hint is written.
TEST_P(PlatformSdkFormsTest, AClickAnywhereOnAFieldsBoxGivesItTheKeyboard) {
    const std::vector<UITextField*> fields = openForm();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    for (UITextField* field : fields) {
        const CGRect box = testsupport::NativeViews::frameOnScreen(field);
        const CGFloat left = box.origin.x + 3, right = box.origin.x + box.size.width - 3;
        const CGFloat top = box.origin.y + 3, bottom = box.origin.y + box.size.height - 3;
        const CGFloat middle = box.origin.y + box.size.height / 2;
        for (CGPoint point : {CGPointMake(left, middle), CGPointMake(right, middle), CGPointMake(left, top),
                              CGPointMake(right, bottom), CGPointMake((left + right) / 2, top)}) {
            if (UIResponder* editing = UIResponder::firstResponder()) editing->resignFirstResponder();
            ASSERT_TRUE(driver.clickPoint(point)) << driver.lastError();
            EXPECT_TRUE(field->isFirstResponder()) << field->placeholder() << " at " << point.x << "," << point.y;
        }
    }
    // A form table's row is the field's box: a click on its caption gives the field the keyboard.
    for (size_t row = 0; row < 2 && GetParam().rowCaptions[row]; ++row) {
        if (UIResponder* editing = UIResponder::firstResponder()) editing->resignFirstResponder();
        UIView* caption = nullptr;
        for (UIView* view : driver.nativeViews().findAll(GetParam().rowCaptions[row]))
            if (dynamic_cast<UILabel*>(view)) caption = view;
        ASSERT_NE(caption, nullptr) << GetParam().rowCaptions[row];
        const CGRect at = testsupport::NativeViews::frameOnScreen(caption);
        ASSERT_TRUE(driver.clickPoint(CGPointMake(at.origin.x + at.size.width / 2, at.origin.y + at.size.height / 2)))
            << driver.lastError();
        EXPECT_TRUE(fields[row]->isFirstResponder()) << "a click on " << GetParam().rowCaptions[row];
    }
}

// The form's button pressed while a field still has the keyboard sends the form's request once.
TEST_P(PlatformSdkFormsTest, TheButtonPressedWhileAFieldIsEditedSendsOnce) {
    const std::vector<UITextField*> fields = openForm();
    ASSERT_FALSE(fields.empty()) << driver.lastError();
    const size_t sent = requests();
    ASSERT_TRUE(retype(fields.front(), GetParam().first)) << driver.lastError();
    if (fields.size() > 1) ASSERT_TRUE(retype(fields[1], GetParam().second)) << driver.lastError();
    ASSERT_TRUE(driver.tapNativeView(driver.findNativeView(GetParam().button))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return requests() == sent + 1; }, "the form's request")) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(requests(), sent + 1);
}

INSTANTIATE_TEST_SUITE_P(Forms, PlatformSdkFormsTest, ::testing::ValuesIn(kSdkForms),
                         [](const ::testing::TestParamInfo<SdkForm>& info) { return std::string(info.param.name); });

}  // namespace
