#include <string>

#include "TouchTestSupport.h"
#include "text_input_node/CCIMEDispatcher.h"
#include "tools/CursorTextField.h"
#include "tools/TextArea.h"

using namespace engine;
using namespace widgettest;

namespace {

// A 300 x 100 text area at (100, 300) on stage.
class TextAreaTest : public TouchWidgetTest {
protected:
    TextArea* makeArea() {
        TextArea* area = TextArea::create();
        if (area) {
            area->setTextStyle("Helvetica", 20, ccColor3B{255, 255, 255}, CCSize(300, 100));
            area->setPlaceHolder("Write here");
            area->setPosition(CCPoint(100, 300));
            root->addChild(area);
        }
        return area;
    }
    static std::string shown(TextArea* area) { return area->getTextField()->CCLabelTTF::getString(); }
    void type(const char* text) {
        CCIMEDispatcher::sharedDispatcher()->dispatchInsertText(text, static_cast<int>(std::string(text).size()));
    }
};

TEST_F(TextAreaTest, BarsNeverEnterTheText) {
    TextArea* area = makeArea();
    ASSERT_NE(area, nullptr);
    area->setString("a|b||c");
    EXPECT_EQ(area->getString(), "abc");
    EXPECT_EQ(shown(area), "abc");
    area->setString("");
    EXPECT_EQ(shown(area), "Write here") << "the placeholder while nothing is typed";
}

TEST_F(TextAreaTest, ATapEmptiesTheFieldAndTheCursorBlinksAtTheEnd) {
    TextArea* area = makeArea();
    ASSERT_NE(area, nullptr);
    area->setString("old");
    tap(200, 350);
    EXPECT_TRUE(area->isEditing());
    EXPECT_EQ(area->getString(), "");
    std::string phases;
    WidgetTest::step(1, 0.25f);  // the blink's first step
    for (int i = 0; i < 4; ++i) {
        WidgetTest::step(1, 0.25f);
        phases += "[" + shown(area) + "]";
    }
    EXPECT_EQ(phases, "[][|][][|]") << "the placeholder went when editing began";

    type("hi|");
    EXPECT_EQ(area->getString(), "hi");
    WidgetTest::step(1, 0.25f);
    EXPECT_EQ(shown(area), "hi");
    WidgetTest::step(1, 0.25f);
    EXPECT_EQ(shown(area), "hi|");
    EXPECT_EQ(area->getString(), "hi") << "the cursor is not part of the text";
    CCIMEDispatcher::sharedDispatcher()->dispatchDeleteBackward();
    EXPECT_EQ(area->getString(), "h") << "a backspace takes a letter, not the cursor";

    area->setString("typed");
    tap(200, 350);
    EXPECT_EQ(area->getString(), "typed") << "a second tap while editing does nothing";

    area->getTextField()->detachWithIME();
    EXPECT_FALSE(area->isEditing());
    EXPECT_EQ(shown(area), "typed");
    area->setString("");
    EXPECT_EQ(shown(area), "") << "the placeholder stays cleared";
    tap(150, 200);  // outside the area
    EXPECT_FALSE(area->isEditing());
}

}  // namespace
