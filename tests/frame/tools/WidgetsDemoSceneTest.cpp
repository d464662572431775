#include <filesystem>
#include <string>

#include "TouchTestSupport.h"
#include "testsupport/TestPaths.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTabMenu.h"
#include "tools/CCTabMenuItem.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewExtDelegate.h"
#include "tools/CCTableViewItem.h"

using namespace engine;
using namespace widgettest;

namespace {

class CyanRows : public CCTableViewExtDelegate {
public:
    CCTableViewItem* createTableViewItem(CCTableViewExt*, unsigned int) override {
        return CCTableViewItem::createWithCCBI("demo_row");
    }
};

// A dialog as the game's pages show them: a rich-text title, two tabs and a list of rows, over the
// dimmed page, drawn headless and kept as a screenshot.
class WidgetsDemoSceneTest : public TouchWidgetTest {
protected:
    void SetUp() override {
        TouchWidgetTest::SetUp();
        saveImage("tab_off.png", 120, 60, 64, 64, 64);
        saveImage("tab_on.png", 120, 60, 255, 255, 0);
        saveImage("row.png", 300, 90, 0, 255, 255);
        saveImage("page.png", 640, 960, 255, 255, 255);
        saveLayout(
            "demo_row",
            document(node("CCNode", {contentSize(300, 100)},
                          {node("CCSprite", {position(0, 5), anchor(0, 0), frame("displayFrame", "", "row.png")})})));
        Node title = member(
            node("CCHtmlTTF", {position(320, 840), contentSize(600, 80), fontName("Liberation Sans"), fontSize(48),
                               text("string",
                                    "<font color=#ff0000>RED</font> "
                                    "<font color=#00ff00>GREEN</font>")}),
            "m_pTitle");
        Node tabs = member(node("CCTabMenu", {position(0, 0)}, {tab(220), tab(420)}), "m_pTabs");
        Node list = member(node("CCTableViewExt", {position(170, 150), contentSize(300, 300)}), "m_pList");
        saveLayout("demo_dialog", document(node("CCNode", {contentSize(640, 960)}, {title, tabs, list})));
    }
    static Node tab(double x) {
        return node("CCTabMenuItem", {position(x, 650), frame("normalSpriteFrame", "", "tab_off.png"),
                                      frame("selectedSpriteFrame", "", "tab_on.png")});
    }
    // Pixels of a colour inside a rectangle of the frame (GL points).
    static int count(const PresentedFrame& frame, const CCRect& area, bool (*matches)(std::uint32_t)) {
        int found = 0;
        for (int y = static_cast<int>(area.getMinY()); y < static_cast<int>(area.getMaxY()); y += 2) {
            for (int x = static_cast<int>(area.getMinX()); x < static_cast<int>(area.getMaxX()); x += 2) {
                found += matches(colourAt(frame, static_cast<float>(x), static_cast<float>(y))) ? 1 : 0;
            }
        }
        return found;
    }
    static bool reddish(std::uint32_t c) { return (c >> 16) > 180 && ((c >> 8) & 0xFF) < 80 && (c & 0xFF) < 80; }
    static bool greenish(std::uint32_t c) { return (c >> 16) < 80 && ((c >> 8) & 0xFF) > 180 && (c & 0xFF) < 80; }

    CyanRows rows;
};

TEST_F(WidgetsDemoSceneTest, ADialogWithRichTextTabsAndAListIsDrawn) {
    CCSprite* page = CCSprite::create("page.png");
    ASSERT_NE(page, nullptr);
    page->setPosition(CCPoint(320, 480));
    root->addChild(page);

    CCDialog* dialog = CCDialog::createWithCCBI("demo_dialog");
    ASSERT_NE(dialog, nullptr);
    CCBOwner* owner = dialog->getCCBOwner();
    auto* title = dynamic_cast<CCHtmlTTF*>(owner->getMemberVariable("m_pTitle"));
    auto* tabs = dynamic_cast<CCTabMenu*>(owner->getMemberVariable("m_pTabs"));
    auto* list = dynamic_cast<CCTableViewExt*>(owner->getMemberVariable("m_pList"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(list, nullptr);
    list->m_tCellSize = CCSize(300, 100);
    list->m_uRowCount = 5;
    list->m_pExtDelegate = &rows;
    list->reloadData();
    ASSERT_TRUE(dialog->show());
    WidgetTest::step(30, 1.0f / 30.0f);  // the opening animation
    tap(420, 650);                       // the second tab

    const PresentedFrame& frame = drawFrame();
    ASSERT_FALSE(frame.empty());
    std::filesystem::create_directories(TestPaths::binaryDir() + "/screenshots");
    EXPECT_TRUE(frame.writePNG(TestPaths::binaryDir() + "/screenshots/widgets_demo.png"));

    const std::uint32_t dimmed = colourAt(frame, 20, 20);
    EXPECT_LT(dimmed >> 16, 0xF0u) << "the page is darkened behind the dialog";
    EXPECT_GT(dimmed >> 16, 0x20u);
    EXPECT_GT(count(frame, CCRect(20, 800, 600, 80), reddish), 20) << "the red run of the title";
    EXPECT_GT(count(frame, CCRect(20, 800, 600, 80), greenish), 20) << "the green run";
    EXPECT_EQ(colourAt(frame, 370, 630), 0xFFFF00u) << "the selected tab";
    EXPECT_EQ(colourAt(frame, 170, 630), 0x404040u) << "the other tab";
    EXPECT_TRUE(tabs->getSelectedItem() == tabs->getChildren()->objectAtIndex(1));
    EXPECT_EQ(colourAt(frame, 200, 400), 0x00FFFFu) << "a row of the list";
    EXPECT_EQ(colourAt(frame, 200, 160), 0x00FFFFu) << "the third row";
    EXPECT_EQ(colourAt(frame, 200, 120), dimmed) << "nothing of the list below its view";
}

}  // namespace
