#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIKit/UIFont.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextView.h"

namespace {

// Refuses every edit that would make the text longer than its limit, as an edit box's limit does.
class LengthLimit : public UITextFieldDelegate {
public:
    explicit LengthLimit(unsigned long limit) : m_limit(limit) {}
    bool textField(UITextField* field, NSRange range, const std::string& text) override {
        return UITextField::utf16Length(field->text()) - range.length + UITextField::utf16Length(text) <= m_limit;
    }
    bool textFieldShouldReturn(UITextField*) override {
        ++returns;
        return true;
    }
    int returns = 0;

private:
    unsigned long m_limit;
};

class UITextViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        view.setFont(UIFont::systemFontOfSize(20));
        view.setDelegate(&limit);
        ASSERT_TRUE(view.becomeFirstResponder());
    }
    void TearDown() override { view.resignFirstResponder(); }

    // Four lines of the font fit in the view.
    UITextView view{CGRectMake(0, 0, 200, 4 * UIFont::systemFontOfSize(20)->lineHeight() + 2)};
    LengthLimit limit{40};
};

// The keyboard's return key starts a new line, asked of the delegate as typed text: it does not
// ask the delegate to return, and the limit counts it.
TEST_F(UITextViewTest, ReturnStartsANewLineUnderTheFieldsLimit) {
    ASSERT_TRUE(UIKeyboard::shared().typeText("first"));
    ASSERT_TRUE(UIKeyboard::shared().typeReturn());
    ASSERT_TRUE(UIKeyboard::shared().typeText("second"));
    EXPECT_EQ(view.text(), "first\nsecond");
    EXPECT_EQ(limit.returns, 0);
    EXPECT_EQ(UIResponder::firstResponder(), &view) << "the keyboard stays";
    EXPECT_EQ(view.visibleLines(), (std::vector<std::string>{"first", "second"}));
    ASSERT_TRUE(UIKeyboard::shared().typeText(std::string(27, 'x')));
    EXPECT_EQ(view.text().size(), 12u + 27u);
    ASSERT_TRUE(UIKeyboard::shared().typeReturn());
    ASSERT_TRUE(UIKeyboard::shared().typeReturn());
    EXPECT_EQ(view.text().size(), 40u) << "the line break that passes the limit is refused";
}

// A text wider than the view wraps at its width; lines beyond its height scroll: while edited the
// last lines show (where the caret is), once the editing ended the first.
TEST_F(UITextViewTest, WrapsAtItsWidthAndShowsTheLinesWhereTheCaretIs) {
    limit = LengthLimit(1000);
    ASSERT_TRUE(UIKeyboard::shared().typeText("one two three four five six seven eight nine ten"));
    const std::vector<std::string> wrapped = view.visibleLines();
    ASSERT_GE(wrapped.size(), 2u);
    EXPECT_EQ(wrapped.front().rfind("one two", 0), 0u) << wrapped.front();
    for (const char* line : {"a", "b", "c", "d", "e"}) {
        ASSERT_TRUE(UIKeyboard::shared().typeReturn());
        ASSERT_TRUE(UIKeyboard::shared().typeText(line));
    }
    EXPECT_EQ(view.visibleLines(), (std::vector<std::string>{"b", "c", "d", "e"}));
    EXPECT_GT(view.caretRect().origin.y, 3 * UIFont::systemFontOfSize(20)->lineHeight() - 1) << "on the last line";
    ASSERT_TRUE(UIKeyboard::shared().typeReturn());
    EXPECT_EQ(view.visibleLines().back(), "") << "a line break opens an empty line for the caret";
    view.resignFirstResponder();
    EXPECT_EQ(view.visibleLines().front(), wrapped.front());
}

}  // namespace
