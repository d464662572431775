#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "CoreGraphics/CGContext.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UITextField.h"

namespace {

class FieldLog : public UITextFieldDelegate {
public:
    bool textFieldShouldBeginEditing(UITextField*) override { return note("should begin", allowBegin); }
    void textFieldDidBeginEditing(UITextField*) override { calls.push_back("did begin"); }
    bool textFieldShouldEndEditing(UITextField*) override { return note("should end", allowEnd); }
    void textFieldDidEndEditing(UITextField*) override { calls.push_back("did end"); }
    bool textField(UITextField*, NSRange range, const std::string& text) override {
        return note("change " + std::to_string(range.location) + "+" + std::to_string(range.length) + " " + text,
                    allowChange);
    }
    bool textFieldShouldReturn(UITextField*) override { return note("should return", true); }

    bool note(const std::string& call, bool answer) {
        calls.push_back(call);
        return answer;
    }
    std::vector<std::string> calls;
    bool allowBegin = true;
    bool allowEnd = true;
    bool allowChange = true;
};

TEST(UITextFieldTest, AsksItsDelegateInUIKitOrder) {
    UITextField field(CGRectMake(0, 0, 100, 20));
    FieldLog log;
    field.setDelegate(&log);
    int changed = 0;
    field.addTarget([&changed] { ++changed; }, UIControlEventEditingChanged);

    log.allowBegin = false;
    EXPECT_FALSE(field.becomeFirstResponder());
    EXPECT_FALSE(field.isEditing());
    log.allowBegin = true;
    ASSERT_TRUE(field.becomeFirstResponder());
    EXPECT_TRUE(UIKeyboard::shared().isShown());

    UIKeyboard::shared().typeText("a");
    UIKeyboard::shared().typeText("\xC3\xA9");  // é
    log.allowChange = false;
    UIKeyboard::shared().typeText("z");
    log.allowChange = true;
    UIKeyboard::shared().typeBackspace();
    EXPECT_EQ(field.text(), "a");
    EXPECT_EQ(changed, 3) << "refused edits send no change";

    field.pressReturn();
    log.allowEnd = false;
    EXPECT_FALSE(field.resignFirstResponder());
    EXPECT_TRUE(field.isEditing());
    log.allowEnd = true;
    EXPECT_TRUE(field.resignFirstResponder());
    EXPECT_FALSE(UIKeyboard::shared().isShown());

    EXPECT_EQ(log.calls, (std::vector<std::string>{"should begin", "should begin", "did begin", "change 0+0 a",
                                                   "change 1+0 \xC3\xA9", "change 2+0 z", "change 1+1 ",
                                                   "should return", "should end", "should end", "did end"}));
}

// A delegate that, asked whether the first field may end editing, hands the focus to the second
// (as an edit box's end handler opening the next box does).
class HandOver : public UITextFieldDelegate {
public:
    bool textFieldShouldBeginEditing(UITextField* f) override { return note("should begin", f); }
    void textFieldDidBeginEditing(UITextField* f) override { note("did begin", f); }
    bool textFieldShouldEndEditing(UITextField* f) override {
        note("should end", f);
        if (f == first) second->becomeFirstResponder();
        return true;
    }
    void textFieldDidEndEditing(UITextField* f) override { note("did end", f); }
    bool note(const std::string& call, UITextField* f) {
        calls.push_back(call + (f == first ? " 1" : " 2"));
        return true;
    }
    UITextField* first = nullptr;
    UITextField* second = nullptr;
    std::vector<std::string> calls;
};

TEST(UITextFieldTest, AFieldAskedToResignWhileItsDelegateDecidesIsAskedOnce) {
    UITextField one(CGRectMake(0, 0, 100, 20));
    UITextField two(CGRectMake(0, 30, 100, 20));
    HandOver delegate;
    delegate.first = &one;
    delegate.second = &two;
    one.setDelegate(&delegate);
    two.setDelegate(&delegate);
    ASSERT_TRUE(one.becomeFirstResponder());
    UIKeyboard::shared().typeText("a");

    EXPECT_TRUE(one.resignFirstResponder());
    EXPECT_FALSE(one.isEditing());
    EXPECT_TRUE(two.isFirstResponder());
    EXPECT_TRUE(two.isEditing());
    UIKeyboard::shared().typeText("b");
    EXPECT_EQ(one.text(), "a");
    EXPECT_EQ(two.text(), "b");
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"should begin 1", "did begin 1", "should end 1",
                                                        "should begin 2", "did begin 2", "did end 1"}));
    EXPECT_TRUE(two.resignFirstResponder());
}

TEST(UITextFieldTest, CountsUTF16Units) {
    const struct {
        const char* text;
        unsigned long units;
    } cases[] = {{"", 0}, {"abc", 3}, {"\xE4\xBD\xA0\xE5\xA5\xBD", 2}, {"\xF0\x9F\x98\x80x", 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(UITextField::utf16Length(c.text), c.units) << c.text;
    }
}

TEST(UITextFieldTest, MarkedTextIsCommittedOnce) {
    UITextField field(CGRectMake(0, 0, 100, 20));
    ASSERT_TRUE(field.becomeFirstResponder());
    UIKeyboard::shared().compose("ni");
    EXPECT_EQ(field.text(), "");
    UIKeyboard::shared().commitComposition();
    EXPECT_EQ(field.text(), "ni");
    field.resignFirstResponder();
    EXPECT_EQ(field.text(), "ni");
}

// The pixels a 120 x 24 field holding the text draws at (20, 10) of a 160 x 44 bitmap, edited or not.
std::vector<uint8_t> drawnField(const std::string& text, bool editing) {
    const int width = 160, height = 44;
    std::vector<uint8_t> pixels(size_t(width) * height * 4, 0);
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    CGContextRef context = CGBitmapContextCreate(pixels.data(), size_t(width), size_t(height), 8, size_t(width) * 4,
                                                 space, kCGImageAlphaPremultipliedLast | kCGBitmapByteOrder32Big);
    CGColorSpaceRelease(space);
    CGContextTranslateCTM(context, 20, height - 10);
    CGContextScaleCTM(context, 1, -1);
    UITextField field(CGRectMake(0, 0, 120, 24));
    field.setFont(UIFont::systemFontOfSize(14));
    field.setText(text);
    if (editing) field.becomeFirstResponder();
    field.drawRect(context);
    if (editing) field.resignFirstResponder();
    CGContextRelease(context);
    return pixels;
}

// A text wider than its field stays on the field's one line and inside the field: while it is edited
// its end shows, where the caret stands and the typing goes on; otherwise its start.
TEST(UITextFieldTest, AnOverlongTextShowsItsEndWhileEditedAndItsStartOtherwise) {
    const std::string middle(40, 'a');
    EXPECT_NE(drawnField(middle + "W", true), drawnField(middle + "i", true)) << "the last character shows";
    EXPECT_NE(drawnField("W" + middle, false), drawnField("i" + middle, false)) << "the first character shows";
    for (const bool editing : {true, false}) {
        const std::vector<uint8_t> pixels = drawnField(middle + "W", editing);
        int outside = 0;
        for (int y = 0; y < 44; ++y)
            for (int x = 0; x < 160; ++x)
                outside +=
                    pixels[(size_t(y) * 160 + size_t(x)) * 4 + 3] != 0 && (x < 20 || x >= 140 || y < 10 || y >= 34);
        EXPECT_EQ(outside, 0) << (editing ? "edited" : "shown");
    }
}

// The first and last columns of the bitmap drawnField fills that hold any ink.
std::pair<int, int> inkedColumns(const std::vector<uint8_t>& pixels) {
    std::pair<int, int> columns{160, -1};
    for (int y = 0; y < 44; ++y)
        for (int x = 0; x < 160; ++x)
            if (pixels[(size_t(y) * 160 + size_t(x)) * 4 + 3] != 0)
                columns = {std::min(columns.first, x), std::max(columns.second, x)};
    return columns;
}

// The text keeps a few points from both sides of the field, the caret and a long text's cut end
// too, as a text box's text does; it keeps the field's whole height, centred as before. It ran from
// the very left side to the very right one.
TEST(UITextFieldTest, TheTextKeepsAMarginFromBothSides) {
    const int fieldLeft = 20, fieldRight = 140, margin = 6;
    const std::string overlong(40, 'W');
    const struct {
        const char* name;
        std::string text;
        bool editing;
    } cases[] = {{"short, shown", "Wide", false},
                 {"short, edited", "Wide", true},
                 {"overlong, shown", overlong, false},
                 {"overlong, edited", overlong, true}};
    for (const auto& c : cases) {
        const std::pair<int, int> ink = inkedColumns(drawnField(c.text, c.editing));
        EXPECT_GE(ink.first, fieldLeft + margin) << c.name;
        if (c.text == overlong) EXPECT_LT(ink.second, fieldRight - margin) << c.name;
    }
    UITextField field(CGRectMake(0, 0, 120, 24));
    const CGRect text = field.textRectForBounds(field.bounds());
    EXPECT_FLOAT_EQ(text.origin.y, 0);
    EXPECT_FLOAT_EQ(text.size.height, 24);
}

}  // namespace
