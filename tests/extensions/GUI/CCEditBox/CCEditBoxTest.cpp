#include <string>
#include <vector>

#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GUI/CCEditBox/CCEditBoxImplIOS.h"
#include "GUI/CCEditBox/EditBoxImplIOS.h"
#include "../GUITestSupport.h"
#include "Foundation/NSNotificationCenter.h"
#include "Foundation/NSRunLoop.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "label_nodes/CCLabelTTF.h"

using namespace engine;
using namespace engine::extension;

namespace {

class EditingLog : public CCEditBoxDelegate {
public:
    void editBoxEditingDidBegin(CCEditBox*) override { events.push_back("begin"); }
    void editBoxEditingDidEnd(CCEditBox* box) override { events.push_back(std::string("end ") + box->getText()); }
    void editBoxTextChanged(CCEditBox*, const std::string& text) override { events.push_back("changed " + text); }
    void editBoxReturn(CCEditBox*) override { events.push_back("return"); }
    std::vector<std::string> events;
};

class CCEditBoxTest : public GUITest {
protected:
    // A 200 x 40 box centred at (320, 600).
    CCEditBox* makeBox() {
        CCEditBox* box = CCEditBox::create(CCSize(200, 40), CCScale9Sprite::create());
        EXPECT_NE(box, nullptr);
        box->setPosition(CCPoint(320, 600));
        box->setDelegate(&log);
        root->addChild(box);
        return box;
    }
    static CCEditBoxImplIOS* impl(CCEditBox* box) { return static_cast<CCEditBoxImplIOS*>(box->getImpl()); }
    static UITextField* field(CCEditBox* box) { return impl(box)->systemControl()->textField(); }
    void tap(CCEditBox* box) {
        ASSERT_TRUE(box->ccTouchBegan(finger(1, 320, 600), nullptr));
        box->ccTouchEnded(finger(1, 320, 600), nullptr);
    }
    EditingLog log;
};

TEST_F(CCEditBoxTest, KeepsTextAndPlaceholderAndShowsOneOfThem) {
    CCEditBox* box = makeBox();
    EXPECT_STREQ(box->getText(), "");
    box->setPlaceHolder("Your name");
    box->setText("");
    EXPECT_STREQ(impl(box)->placeholderLabel()->getString(), "Your name");
    EXPECT_TRUE(impl(box)->placeholderLabel()->isVisible());
    EXPECT_FALSE(impl(box)->textLabel()->isVisible());

    box->setText("abc");
    EXPECT_STREQ(box->getText(), "abc");
    EXPECT_STREQ(impl(box)->textLabel()->getString(), "abc");
    EXPECT_TRUE(impl(box)->textLabel()->isVisible());
    EXPECT_FALSE(impl(box)->placeholderLabel()->isVisible());
    EXPECT_EQ(field(box)->placeholder(), "Your name");
    box->setText(nullptr);
    EXPECT_STREQ(box->getText(), "abc");
}

TEST_F(CCEditBoxTest, ReportsEditingToItsDelegateInOrder) {
    CCEditBox* box = makeBox();
    tap(box);
    EXPECT_TRUE(box->getImpl()->isEditing());
    EXPECT_TRUE(field(box)->isFirstResponder());
    EXPECT_FALSE(field(box)->isHidden());
    EXPECT_FALSE(impl(box)->placeholderLabel()->isVisible());

    UIKeyboard::shared().typeText("h");
    UIKeyboard::shared().typeText("i");
    field(box)->pressReturn();
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin", "changed h", "changed hi", "end hi", "return"}));
    EXPECT_FALSE(box->getImpl()->isEditing());
    EXPECT_TRUE(field(box)->isHidden());
    EXPECT_STREQ(box->getText(), "hi");
    EXPECT_STREQ(impl(box)->textLabel()->getString(), "hi");
    EXPECT_TRUE(impl(box)->textLabel()->isVisible());
}

TEST_F(CCEditBoxTest, MaximumLengthCountsUTF16UnitsOnlyOnceSet) {
    CCEditBox* box = makeBox();
    EXPECT_EQ(box->getImpl()->getMaxLength(), -1) << "the stored 0 does not limit";
    box->setText("abcdef");
    tap(box);
    UIKeyboard::shared().typeText("g");
    EXPECT_STREQ(box->getText(), "abcdefg");

    box->setText("abc");
    box->setMaxLength(4);
    UITextField* f = field(box);
    const struct {
        NSRange range;
        const char* replacement;
        bool allowed;
    } cases[] = {
        {{3, 0}, "d", true},                  // 4 of 4
        {{3, 0}, "de", false},                // pasting two into three
        {{1, 1}, "x", true},                  // replacing a selected character
        {{0, 0}, "\xF0\x9F\x98\x80", false},  // one emoji is two units
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.replacement);
        EXPECT_EQ(f->delegate()->textField(f, c.range, c.replacement), c.allowed);
    }
    UIKeyboard::shared().typeText("d");
    UIKeyboard::shared().typeText("e");
    EXPECT_STREQ(box->getText(), "abcd");
    box->setMaxLength(-3);
    UIKeyboard::shared().typeText("e");
    EXPECT_STREQ(box->getText(), "abcde") << "negative limits mean unlimited";
}

TEST_F(CCEditBoxTest, PasswordShowsOneBulletPerByte) {
    CCEditBox* box = makeBox();
    box->setInputFlag(kEditBoxInputFlagPassword);
    EXPECT_TRUE(field(box)->isSecureTextEntry());
    const struct {
        const char* text;
        int bullets;
    } cases[] = {{"abc", 3}, {"\xE4\xBD\xA0\xE5\xA5\xBD", 6}};
    for (const auto& c : cases) {
        box->setText(c.text);
        std::string expected;
        for (int i = 0; i < c.bullets; ++i) {
            expected += "\u25CF";
        }
        EXPECT_EQ(impl(box)->textLabel()->getString(), expected);
        EXPECT_STREQ(box->getText(), c.text);
    }
    // While the field has the keyboard it shows the same dots, so they do not shrink as editing starts.
    box->setText("abc");
    EXPECT_EQ(field(box)->displayedText(), impl(box)->textLabel()->getString());
}

// The text shown while the box is not edited stands where the native field draws the typed text: a
// few points in from both sides of the box, a long text cut there. Both stood 2.5 points from the
// sides, the text nearly touching the box's edges.
TEST_F(CCEditBoxTest, ShownAndTypedTextKeepTheSameMarginFromTheBoxsSides) {
    CCEditBox* box = makeBox();
    box->setText("a rather long text that cannot fit in two hundred points");
    // The 2x screen at design scale 1: two design units a point.
    const CGRect typed = field(box)->textRectForBounds(field(box)->bounds());
    const float left = float(typed.origin.x) * 2, right = 200 - float(typed.origin.x + typed.size.width) * 2;
    EXPECT_GE(left, 12);
    EXPECT_FLOAT_EQ(right, left);
    CCLabelTTF* shown = impl(box)->textLabel();
    EXPECT_FLOAT_EQ(shown->getPositionX(), left);
    EXPECT_FLOAT_EQ(shown->getTextureRect().size.width, 200 - left - right);
    EXPECT_FLOAT_EQ(impl(box)->placeholderLabel()->getPositionX(), left);
    box->setText("ab");
    EXPECT_LT(shown->getTextureRect().size.width, 200 - left - right);

    // A box of several lines wraps them inside the same margins.
    box->setInputMode(kEditBoxInputModeAny);
    const CGRect lines = field(box)->textRectForBounds(field(box)->bounds());
    EXPECT_FLOAT_EQ(float(lines.origin.x) * 2, left);
    EXPECT_FLOAT_EQ(float(lines.size.width) * 2, 200 - left - right);
    EXPECT_FLOAT_EQ(shown->getPositionX(), left);
    EXPECT_FLOAT_EQ(shown->getDimensions().width, 200 - left - right);
}

TEST_F(CCEditBoxTest, FontSizeWaitsForAFontNameAndTraitsReachTheField) {
    CCEditBox* box = makeBox();
    const float initial = impl(box)->textLabel()->getFontSize();
    EXPECT_FLOAT_EQ(initial, 26);  // two thirds of the height
    box->setFontSize(12);
    EXPECT_FLOAT_EQ(impl(box)->textLabel()->getFontSize(), initial);
    box->setFont("Arial", 18);
    EXPECT_FLOAT_EQ(impl(box)->textLabel()->getFontSize(), 18);
    box->setFontSize(14);
    EXPECT_FLOAT_EQ(impl(box)->textLabel()->getFontSize(), 14);

    const struct {
        EditBoxInputMode mode;
        UIKeyboardType keyboard;
    } modes[] = {{kEditBoxInputModeEmailAddr, UIKeyboardTypeEmailAddress},
                 {kEditBoxInputModeNumeric, UIKeyboardTypeNumbersAndPunctuation},
                 {kEditBoxInputModePhoneNumber, UIKeyboardTypePhonePad},
                 {kEditBoxInputModeUrl, UIKeyboardTypeURL},
                 {kEditBoxInputModeDecimal, UIKeyboardTypeDecimalPad},
                 {kEditBoxInputModeSingleLine, UIKeyboardTypeDefault}};
    for (const auto& m : modes) {
        box->setInputMode(m.mode);
        EXPECT_EQ(field(box)->keyboardType(), m.keyboard);
    }
    const struct {
        KeyboardReturnType type;
        UIReturnKeyType key;
    } returns[] = {{kKeyboardReturnTypeDone, UIReturnKeyDone},
                   {kKeyboardReturnTypeSend, UIReturnKeySend},
                   {kKeyboardReturnTypeSearch, UIReturnKeySearch},
                   {kKeyboardReturnTypeGo, UIReturnKeyGo},
                   {kKeyboardReturnTypeDefault, UIReturnKeyDefault}};
    for (const auto& r : returns) {
        box->setReturnType(r.type);
        EXPECT_EQ(field(box)->returnKeyType(), r.key);
    }
    box->setFontColor(ccColor3B{255, 0, 0});
    EXPECT_FLOAT_EQ(field(box)->textColor().green, 0);
    EXPECT_EQ(impl(box)->textLabel()->getColor().r, 255);
}

TEST_F(CCEditBoxTest, NativeFieldIsSizedAndPlacedInUIKitPoints) {
    CCEditBox* box = makeBox();
    // The launch view is a 2x screen showing the 640 x 960 design at scale 1.
    EXPECT_FLOAT_EQ(field(box)->frame().size.width, 100);
    EXPECT_FLOAT_EQ(field(box)->frame().size.height, 20);
    box->onEnter();
    // Top-left corner at design (220, 620): UIKit (110, (960 - 620) / 2).
    EXPECT_FLOAT_EQ(field(box)->frame().origin.x, 110);
    EXPECT_FLOAT_EQ(field(box)->frame().origin.y, 170);
}

TEST_F(CCEditBoxTest, FieldOpensOverTheBoxWhereverItsPageWentAndWhateverItsAnchor) {
    // A page that pops up: it enters the scene small, then grows and moves into place.
    CCNode* page = CCNode::create();
    root->addChild(page);
    page->setScale(0.1f);
    CCEditBox* box = CCEditBox::create(CCSize(200, 40), CCScale9Sprite::create());
    box->setAnchorPoint(CCPoint(0, 1));
    box->setPosition(CCPoint(100, 400));
    page->addChild(box);
    page->setScale(1.5f);
    page->setPosition(CCPoint(20, 30));
    tap(box);
    // The box covers design (170, 30 + 1.5 x 360) to (470, 630): UIKit (85, 165), 150 x 30.
    const CGRect frame = field(box)->frame();
    EXPECT_FLOAT_EQ(frame.origin.x, 85);
    EXPECT_FLOAT_EQ(frame.origin.y, 165);
    EXPECT_FLOAT_EQ(frame.size.width, 150);
    EXPECT_FLOAT_EQ(frame.size.height, 30);
}

TEST_F(CCEditBoxTest, ReturnThatOpensTheNextBoxEndsTheFirstOnce) {
    // The account form's way: its return handler opens the next box.
    struct GoOn : EditingLog {
        CCEditBox* next = nullptr;
        void editBoxReturn(CCEditBox* box) override {
            EditingLog::editBoxReturn(box);
            if (next && box != next) next->touchDownAction(nullptr, CCControlEventTouchUpInside);
        }
    } goOn;
    CCEditBox* first = makeBox();
    CCEditBox* second = makeBox();
    second->setPosition(CCPoint(320, 300));
    first->setDelegate(&goOn);
    second->setDelegate(&goOn);
    goOn.next = second;
    tap(first);
    UIKeyboard::shared().typeText("a");
    ASSERT_TRUE(UIKeyboard::shared().typeReturn());
    EXPECT_EQ(goOn.events, (std::vector<std::string>{"begin", "changed a", "end a", "return", "begin"}));
    EXPECT_FALSE(first->getImpl()->isEditing());
    EXPECT_TRUE(field(first)->isHidden());
    EXPECT_FALSE(field(first)->isEditing());
    EXPECT_TRUE(second->getImpl()->isEditing());
    EXPECT_TRUE(field(second)->isFirstResponder());
    UIKeyboard::shared().typeText("b");
    EXPECT_STREQ(first->getText(), "a");
    EXPECT_STREQ(second->getText(), "b");
    first->setDelegate(&log);  // the fixture's delegate outlives the boxes
    second->setDelegate(&log);
}

TEST_F(CCEditBoxTest, KeyboardMovesTheViewOnlyWhenItCoversTheBox) {
    CCEditBox* box = makeBox();
    tap(box);
    const struct {
        float boxY;
        bool moves;
    } cases[] = {{600, false}, {245, false}, {236, true}};  // the box bottom is boxY - 20, lowered by 4
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxY);
        box->setPosition(CCPoint(320, c.boxY));
        UIView::beginAnimations();
        UIView::setAnimationDuration(9);
        UIView::commitAnimations();
        CCKeyboardNotificationInfo info{CCRect(0, -216, 640, 216), CCRect(0, 0, 640, 216), 0.25f};
        box->keyboardWillShow(info);
        EXPECT_EQ(UIView::lastAnimationDuration() == 0.25, c.moves);
    }
}

TEST_F(CCEditBoxTest, SecondBoxTappedWhileTheKeyboardShowsReplaysItsAnimationOnTheNextPass) {
    CCEditBox* first = makeBox();
    CCEditBox* second = makeBox();
    second->setPosition(CCPoint(320, 300));
    int shows = 0;
    NSNotificationCenter::defaultCenter().addObserver(
        &shows, [&shows](const NSNotification&) { ++shows; }, UIKeyboardWillShowNotification);
    tap(first);
    ASSERT_TRUE(EAGLView::sharedEGLView()->isKeyboardShown());

    ASSERT_TRUE(second->ccTouchBegan(finger(1, 320, 300), nullptr));
    second->ccTouchEnded(finger(1, 320, 300), nullptr);
    EXPECT_TRUE(second->getImpl()->isEditing());
    EXPECT_FALSE(first->getImpl()->isEditing());
    const int afterTap = shows;  // the keyboard's own notifications for the change of field
    EXPECT_TRUE(NSRunLoop::mainRunLoop().runOnce());
    EXPECT_EQ(shows, afterTap + 1) << "the show is replayed once, on the next pass";
    EXPECT_FALSE(NSRunLoop::mainRunLoop().runOnce()) << "and nothing is left to run";
    NSNotificationCenter::defaultCenter().removeObserver(&shows);
}

// Leaving the scene ends the editing, and only that: the delegate hears no return key.
TEST_F(CCEditBoxTest, LeavingTheSceneWhileEditingClosesTheKeyboard) {
    CCEditBox* box = makeBox();
    tap(box);
    ASSERT_TRUE(box->getImpl()->isEditing());
    box->retain();
    box->removeFromParentAndCleanup(true);
    EXPECT_FALSE(box->getImpl()->isEditing());
    EXPECT_EQ(UIResponder::firstResponder(), nullptr);
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin", "end "}));
    box->release();
}

// The field giving up the keyboard otherwise than by the return key (a touch beside it, another
// field) ends the editing without a return.
TEST_F(CCEditBoxTest, AnEndOfEditingOtherThanByTheReturnKeyIsNoReturn) {
    CCEditBox* box = makeBox();
    tap(box);
    UIKeyboard::shared().typeText("h");
    field(box)->resignFirstResponder();
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin", "changed h", "end h"}));
    EXPECT_FALSE(box->getImpl()->isEditing());
}

}  // namespace
