#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Foundation/NSNotificationCenter.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIScreen.h"
#include "UIKit/UITextField.h"
#include "UIKit/UITextInput.h"
#include "UIKit/UIView.h"

namespace {

class TextView : public UIView, public UITextInput {
public:
    TextView() : UIView(CGRectMake(0, 0, 10, 10)) {}
    bool canBecomeFirstResponder() override { return true; }
    bool hasText() override { return !text.empty(); }
    void insertText(const std::string& t) override { text += t; }
    void deleteBackward() override { text += "<bs>"; }
    void setMarkedText(const std::string* marked, NSRange) override { this->marked = marked ? *marked : ""; }
    void unmarkText() override {
        text += marked;
        marked.clear();
    }
    CGRect caretRect() override { return CGRectZero; }

    std::string text;
    std::string marked;
};

struct Posted {
    std::string name;
    CGRect begin;
    CGRect end;
    double duration;
};

TEST(UIKeyboardTest, FirstTextResponderRaisesTheKeyboard) {
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    UIKeyboard& keyboard = UIKeyboard::shared();
    keyboard.setHeight(216);
    keyboard.setAnimationDuration(0.3);
    std::vector<Posted> posted;
    int marker = 0;
    for (const char* name : {UIKeyboardWillShowNotification, UIKeyboardDidShowNotification,
                             UIKeyboardWillHideNotification, UIKeyboardDidHideNotification}) {
        NSNotificationCenter::defaultCenter().addObserver(
            &marker,
            [&posted](const NSNotification& n) {
                posted.push_back({n.name(), *n.value<CGRect>(UIKeyboardFrameBeginUserInfoKey),
                                  *n.value<CGRect>(UIKeyboardFrameEndUserInfoKey),
                                  *n.value<double>(UIKeyboardAnimationDurationUserInfoKey)});
            },
            name);
    }

    TextView field;
    UIView plain(CGRectMake(0, 0, 1, 1));
    EXPECT_FALSE(keyboard.typeText("lost"));
    EXPECT_FALSE(plain.becomeFirstResponder());
    ASSERT_TRUE(field.becomeFirstResponder());
    EXPECT_TRUE(keyboard.isShown());
    EXPECT_TRUE(keyboard.typeText("h\xC3\xA9"));
    keyboard.typeBackspace();
    keyboard.compose("\xE4\xBD\xA0");
    keyboard.commitComposition();
    EXPECT_EQ(field.text, "h\xC3\xA9<bs>\xE4\xBD\xA0");
    field.resignFirstResponder();
    EXPECT_FALSE(keyboard.isShown());
    NSNotificationCenter::defaultCenter().removeObserver(&marker);

    ASSERT_EQ(posted.size(), 4u);
    EXPECT_EQ(posted[0].name, UIKeyboardWillShowNotification);
    EXPECT_EQ(posted[1].name, UIKeyboardDidShowNotification);
    EXPECT_EQ(posted[2].name, UIKeyboardWillHideNotification);
    EXPECT_EQ(posted[3].name, UIKeyboardDidHideNotification);
    EXPECT_TRUE(CGRectEqualToRect(posted[0].begin, CGRectMake(0, 480, 320, 216)));
    EXPECT_TRUE(CGRectEqualToRect(posted[0].end, CGRectMake(0, 264, 320, 216)));
    EXPECT_TRUE(CGRectEqualToRect(posted[3].end, CGRectMake(0, 480, 320, 216)));
    EXPECT_DOUBLE_EQ(posted[1].duration, 0.3);
}

// A panel closed while its field is edited takes the keyboard with it, as on the device; closing
// another panel leaves the editing alone.
TEST(UIKeyboardTest, AFieldThatLeavesTheWindowStopsEditing) {
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    for (const bool closeTheFieldsPanel : {true, false}) {
        UIWindow window(CGRectMake(0, 0, 320, 480));
        UIView panel(CGRectMake(0, 0, 200, 100));
        UIView other(CGRectMake(0, 200, 200, 100));
        UITextField field(CGRectMake(10, 10, 100, 30));
        window.addSubview(&panel);
        window.addSubview(&other);
        panel.addSubview(&field);
        ASSERT_TRUE(field.becomeFirstResponder());
        (closeTheFieldsPanel ? panel : other).removeFromSuperview();
        EXPECT_EQ(field.isFirstResponder(), !closeTheFieldsPanel) << closeTheFieldsPanel;
        EXPECT_EQ(field.isEditing(), !closeTheFieldsPanel) << closeTheFieldsPanel;
        EXPECT_EQ(UIKeyboard::shared().isShown(), !closeTheFieldsPanel) << closeTheFieldsPanel;
        field.resignFirstResponder();
    }
}

// A panel that keeps its field and is its delegate goes away while the field is edited: the field
// ends its editing as it goes, without calling into the panel, and the keyboard goes too.
class DelegatingPanel : public UIView, public UITextFieldDelegate {
public:
    DelegatingPanel() : UIView(CGRectMake(0, 0, 200, 100)) {
        field = adoptSubview(std::make_unique<UITextField>(CGRectMake(10, 10, 100, 30)));
        field->setDelegate(this);
    }
    void textFieldDidEndEditing(UITextField*) override { ++ended; }
    UITextField* field = nullptr;
    int ended = 0;
};

TEST(UIKeyboardTest, APanelDestroyedWhileItsFieldIsEditedTakesTheKeyboardWithIt) {
    UIScreen::mainScreen()->configure(CGSizeMake(320, 480), 2);
    UIWindow window(CGRectMake(0, 0, 320, 480));
    auto panel = std::make_unique<DelegatingPanel>();
    window.addSubview(panel.get());
    ASSERT_TRUE(panel->field->becomeFirstResponder());
    panel->removeFromSuperview();
    EXPECT_EQ(panel->ended, 1) << "a panel taken off asks its delegate as usual";
    window.addSubview(panel.get());
    ASSERT_TRUE(panel->field->becomeFirstResponder());
    panel.reset();
    EXPECT_EQ(UIResponder::firstResponder(), nullptr);
    EXPECT_FALSE(UIKeyboard::shared().isShown());
}

}  // namespace
