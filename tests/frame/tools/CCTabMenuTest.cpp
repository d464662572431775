#include <string>
#include <vector>

#include "TouchTestSupport.h"
#include "label_nodes/CCLabelTTF.h"
#include "utilities/CCLanguageTextProvider.h"
#include "tools/CCTabMenu.h"
#include "tools/CCTabMenuItem.h"

using namespace engine;
using namespace widgettest;

namespace {

class Tabs : public CCObject {
public:
    void pressed(CCObject* item) {
        presses.push_back(item);
        if (item == locked && menu) {
            menu->setSelectedItem(fallback);
        }
    }
    std::vector<CCObject*> presses;
    CCObject* locked = nullptr;
    CCMenuItem* fallback = nullptr;
    CCTabMenu* menu = nullptr;
};

// Three 100 x 50 tabs at y 800 (x 100, 300, 500): grey when normal, yellow when selected, the third
// one blinking.
class CCTabMenuTest : public TouchWidgetTest {
protected:
    void TearDown() override {
        CCLanguageTextProvider::sharedProvider()->setTextCallback(nullptr);
        TouchWidgetTest::TearDown();
    }
    Node tab(double x, std::vector<Property> custom) {
        Node n = node("CCTabMenuItem", {position(x, 800), frame("normalSpriteFrame", "", "tab_off.png"),
                                        frame("selectedSpriteFrame", "", "tab_on.png")});
        n.properties.insert(n.properties.end(), custom.begin(), custom.end());
        return n;
    }
    CCTabMenu* makeMenu() {
        saveImage("tab_off.png", 100, 50, 64, 64, 64);
        saveImage("tab_on.png", 100, 50, 255, 255, 0);
        CCLanguageTextProvider::sharedProvider()->setTextCallback(
            [](int id) { return id == 7 ? std::string("Seventh") : std::string(); });
        Node menu = node("CCTabMenu", {position(0, 0)},
                         {tab(100, {real("FontSize", 20), string("Content", "First"),
                                    string("NormalColor", "255,255,255"), string("SelectedColor", "0,0,255")}),
                          tab(300, {integer("Content", 7), string("NormalColor", "12,x")}),
                          tab(500, {integer("Content", 8), string("SelectedEffect", "ShowNormalAndBlinkSelected"),
                                    real("PerEffectDuration", 0.5)})});
        auto* loaded = dynamic_cast<CCTabMenu*>(load(document(menu)));
        if (!loaded) {
            return nullptr;
        }
        for (int i = 0; i < 3; ++i) {
            items.push_back(dynamic_cast<CCTabMenuItem*>(loaded->getChildren()->objectAtIndex(i)));
            if (!items.back()) {
                return nullptr;
            }
            items.back()->setTarget(&tabs, menu_selector(Tabs::pressed));
        }
        tabs.menu = loaded;
        root->addChild(loaded);
        return loaded;
    }
    static std::string caption(CCNode* image) {
        auto* label = dynamic_cast<CCLabelTTF*>(image->getChildByTag(CCTabMenuItem::kCaptionTag));
        return label ? label->getString() : "<none>";
    }

    std::vector<CCTabMenuItem*> items;
    Tabs tabs;
};

TEST_F(CCTabMenuTest, APressSelectsAtOnceAndTheReleaseActivates) {
    CCTabMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTopZOrder(), 3);
    EXPECT_EQ(items[2]->getZOrder(), 2);

    press(1, 300, 800);
    EXPECT_TRUE(items[1]->isSelected()) << "selected on touch down";
    EXPECT_EQ(items[1]->getZOrder(), 3);
    EXPECT_TRUE(tabs.presses.empty());
    move(1, 100, 800);
    lift(1, 100, 700);  // lifted elsewhere: still the tab pressed
    EXPECT_EQ(tabs.presses, std::vector<CCObject*>{items[1]});
    EXPECT_TRUE(items[1]->isSelected());
    EXPECT_FALSE(items[0]->isSelected());

    const PresentedFrame& frame = drawFrame();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(colourAt(frame, 340, 780), 0xFFFF00u) << "the selected tab";
    EXPECT_EQ(colourAt(frame, 140, 780), 0x404040u);

    tap(300, 800);
    EXPECT_EQ(tabs.presses.size(), 1u) << "the current tab refuses the touch";

    press(1, 100, 800);
    cancel(1, 100, 800);
    EXPECT_TRUE(items[0]->isSelected()) << "a cancelled touch leaves its tab selected";
    EXPECT_FALSE(items[1]->isSelected());
    EXPECT_EQ(tabs.presses.size(), 1u);
    tap(300, 800);
    EXPECT_EQ(tabs.presses.size(), 2u) << "and the menu takes the next touch";
    EXPECT_EQ(items[0]->getZOrder(), 0);
}

TEST_F(CCTabMenuTest, ATabRefusedFromItsCallbackGivesTheSelectionBack) {
    CCTabMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    tap(100, 800);
    tabs.locked = items[1];
    tabs.fallback = items[0];
    tap(300, 800);
    EXPECT_TRUE(items[0]->isSelected());
    EXPECT_FALSE(items[1]->isSelected());
    EXPECT_EQ(menu->getSelectedItem(), items[0]);
    tap(500, 800);
    EXPECT_TRUE(items[2]->isSelected()) << "the menu is ready again";
}

TEST_F(CCTabMenuTest, ATabSelectedFromCodeLeavesTheMenuReadyForTouches) {
    CCTabMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    menu->setSelectedItem(items[0]);
    EXPECT_TRUE(items[0]->isSelected());
    tap(300, 800);
    EXPECT_EQ(tabs.presses, std::vector<CCObject*>{items[1]});
    EXPECT_TRUE(items[1]->isSelected());
    EXPECT_FALSE(items[0]->isSelected());
}

TEST_F(CCTabMenuTest, CaptionsComeFromTheSceneFileAndTheLanguageTexts) {
    CCTabMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(caption(items[0]->getNormalImage()), "First");
    EXPECT_EQ(caption(items[0]->getSelectedImage()), "First");
    EXPECT_EQ(caption(items[1]->getNormalImage()), "Seventh");
    EXPECT_EQ(caption(items[2]->getNormalImage()), "") << "an id without text";
    auto* first = dynamic_cast<CCLabelTTF*>(items[0]->getSelectedImage()->getChildByTag(CCTabMenuItem::kCaptionTag));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getColor().b, 255);
    EXPECT_EQ(first->getColor().r, 0);
    EXPECT_FLOAT_EQ(first->getFontSize(), 20);
    auto* second = dynamic_cast<CCLabelTTF*>(items[1]->getNormalImage()->getChildByTag(CCTabMenuItem::kCaptionTag));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getColor().g, 255) << "a colour that does not parse keeps white";

    items[1]->setString("Renamed");
    EXPECT_EQ(caption(items[1]->getSelectedImage()), "Renamed");
    EXPECT_EQ(items[1]->getContent(), "Seventh");
}

TEST_F(CCTabMenuTest, ABlinkingTabShowsItsNormalImageUnderTheFadingSelectedOne) {
    CCTabMenu* menu = makeMenu();
    ASSERT_NE(menu, nullptr);
    CCTabMenuItem* blinking = items[2];
    EXPECT_EQ(blinking->getSelectedEffect(), CCTabMenuItem::kShowNormalAndBlinkSelected);
    tap(500, 800);
    EXPECT_TRUE(blinking->getNormalImage()->isVisible());
    EXPECT_TRUE(blinking->getSelectedImage()->isVisible());
    auto* image = dynamic_cast<CCRGBAProtocol*>(blinking->getSelectedImage());
    ASSERT_NE(image, nullptr);
    std::vector<int> opacities;
    for (int i = 0; i < 8; ++i) {
        stepSeconds(0.25f);
        opacities.push_back(image->getOpacity());
    }
    EXPECT_LT(opacities[1], 40) << "faded out after 0.5 s";
    EXPECT_GT(opacities[3], 215) << "back after 1 s";
    EXPECT_LT(opacities[5], 40);

    tap(100, 800);
    EXPECT_FALSE(blinking->getSelectedImage()->isVisible());
    EXPECT_TRUE(blinking->getNormalImage()->isVisible());
}

}  // namespace
