#include "tools/CCDialog.h"

#include <cstring>
#include <string>

#include "WidgetTestSupport.h"
#include "layers_scenes_transitions_nodes/CCLayerColor.h"
#include "menu_nodes/CCMenu.h"
#include "support/CCNotificationCenter.h"
#include "tools/CCBMemberLookup.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogMenu.h"
#include "tools/CCDialogStack.h"
#include "tools/CCHighTouchPriorityLayer.h"
#include "tools/CCSceneBase.h"

using namespace engine;
using namespace widgettest;

namespace {

// A dialog counting the presses of its "onPress" buttons.
template <class Base>
class Pressable : public Base {
public:
    static Pressable* create(const char* file) {
        Pressable* dialog = new Pressable();
        dialog->initWithCCBI(file);
        dialog->autorelease();
        return dialog;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override {
        if (target == this && std::strcmp(name, "onPress") == 0) {
            return menu_selector(Pressable::pressed);
        }
        return Base::onResolveCCBCCMenuItemSelector(target, name);
    }
    void pressed(CCObject*) { ++presses; }
    int presses = 0;
};
typedef Pressable<CCDialog> TestDialog;

// A layer under the dialogs that counts the touches reaching it.
class Probe : public CCLayer {
public:
    static Probe* create() {
        Probe* probe = new Probe();
        probe->init();
        probe->autorelease();
        probe->setTouchMode(kCCTouchesOneByOne);
        probe->setTouchEnabled(true);
        return probe;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// A page that opens its dialog as it enters its scene.
class OpeningPage : public CCLayer {
public:
    explicit OpeningPage(CCDialog* dialog) : m_pDialog(dialog) {
        init();
        autorelease();
    }
    void onEnter() override {
        CCLayer::onEnter();
        m_pDialog->show();
    }

private:
    CCDialog* m_pDialog;
};

class Listener : public CCObject {
public:
    void heard(CCObject*) { ++count; }
    int count = 0;
};

// A dialog that keeps the one node its layout binds by member name itself, as the game's dialogs
// keep theirs: the scene file's owner never sees it.
class OwnMemberDialog : public CCDialog, public extension::CCBMemberVariableAssigner, public CCBMemberLookup {
public:
    static OwnMemberDialog* create(const char* file) {
        OwnMemberDialog* dialog = new OwnMemberDialog();
        dialog->initWithCCBI(file);
        dialog->autorelease();
        return dialog;
    }
    bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override {
        if (target != this) return false;
        m_name = name;
        m_pNode = node;
        return true;
    }
    CCNode* boundMember(const char* name) const override { return name && m_name == name ? m_pNode : nullptr; }

private:
    std::string m_name;
    CCNode* m_pNode = nullptr;
};

class CCDialogTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        saveImage("button.png", 100, 100, 0, 0, 255);
        scene = runScene();
        probe = Probe::create();
        scene->addChild(probe);
    }
    // A dialog file: a button at the centre of the window calling the selector.
    void saveDialog(const std::string& name, const std::string& selector, double rootScale = 1) {
        Node button = member(node("CCMenuItemImage",
                                  {position(320, 480), frame("normalSpriteFrame", "", "button.png"), block(selector)}),
                             "m_pButton");
        Node menu = node("CCDialogMenu", {position(0, 0)}, {button});
        saveLayout(name, document(node("CCNode", {contentSize(640, 960), scale(rootScale, rootScale)}, {menu})));
    }
    CCDialogStack* stack() { return CCDialogStack::sharedDialogStack(); }

    CCScene* scene = nullptr;
    Probe* probe = nullptr;
};

TEST_F(CCDialogTest, NewestDialogTakesTheTouchesAndAnyDialogCanClose) {
    saveDialog("pressable", "onPress");
    TestDialog* first = TestDialog::create("pressable");
    TestDialog* second = TestDialog::create("pressable");
    ASSERT_NE(first->getCCBOwner()->getMemberVariable("m_pButton"), nullptr);
    EXPECT_TRUE(first->show());
    EXPECT_TRUE(second->show());
    EXPECT_TRUE(second->show());  // already shown: nothing more
    ASSERT_EQ(stack()->count(), 2u);
    EXPECT_EQ(stack()->dialogAtIndex(0), second);
    EXPECT_EQ(first->getTouchPriority(), -128);

    tap(320, 480);
    EXPECT_EQ(second->presses, 1);
    EXPECT_EQ(first->presses, 0);
    tap(20, 20);  // off the buttons: swallowed by the top dialog
    EXPECT_EQ(probe->touches, 0);

    first->close();  // the lower one goes first
    ASSERT_EQ(stack()->count(), 1u);
    EXPECT_EQ(stack()->dialogAtIndex(0), second);
    tap(320, 480);
    EXPECT_EQ(second->presses, 2);

    second->close();
    EXPECT_EQ(stack()->count(), 0u);
    tap(20, 20);
    EXPECT_EQ(probe->touches, 1);
}

TEST_F(CCDialogTest, CloseButtonClosesItsOwnDialogOnly) {
    saveDialog("closable", "onClose");
    CCDialog* dialog = CCDialog::createWithCCBI("closable");
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    tap(320, 480);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(stack()->count(), 0u);

    CCDialog* other = CCDialog::createWithCCBI("closable");
    EXPECT_NE(other->onResolveCCBCCMenuItemSelector(other, "onClose"), nullptr);
    EXPECT_EQ(other->onResolveCCBCCMenuItemSelector(dialog, "onClose"), nullptr);
    EXPECT_EQ(other->onResolveCCBCCMenuItemSelector(other, "onOpen"), nullptr);
    EXPECT_EQ(other->onResolveCCBCCControlSelector(other, "onClose"), nullptr);
}

// A close button the dialog gives its target in code is found among the dialog's own members, which
// the scene file's owner does not hold.
TEST_F(CCDialogTest, EscapePressesACloseButtonTheDialogBindsItself) {
    Listener listener;
    for (const char* name : {"m_pCloseBtn", "m_pButton"}) {
        SCOPED_TRACE(name);
        std::string layout = "own_close_" + std::string(name);
        Node button =
            member(node("CCMenuItemImage", {position(320, 480), frame("normalSpriteFrame", "", "button.png")}), name);
        saveLayout(layout, document(node("CCNode", {contentSize(640, 960)}, {node("CCDialogMenu", {}, {button})})));
        OwnMemberDialog* dialog = OwnMemberDialog::create(layout.c_str());
        ASSERT_EQ(dialog->getCCBOwner()->getMemberVariable(name), nullptr);
        auto* item = dynamic_cast<CCMenuItem*>(dialog->boundMember(name));
        ASSERT_NE(item, nullptr);
        item->setTarget(&listener, menu_selector(Listener::heard));
        dialog->show();
        const int heard = listener.count;
        const bool isClose = std::strcmp(name, "m_pCloseBtn") == 0;
        EXPECT_EQ(dialog->closeByKey(), isClose);
        EXPECT_EQ(listener.count, heard + (isClose ? 1 : 0));
        dialog->close();
    }
}

TEST_F(CCDialogTest, MaskDarkensWhatLiesBehind) {
    scene->addChild(CCLayerColor::create(ccColor4B{255, 255, 255, 255}), -1);
    saveDialog("masked", "onPress");
    CCDialog* dialog = CCDialog::createWithCCBI("masked");
    dialog->show();
    std::uint32_t behind = drawFrame().pixel(20, 20) >> 8;
    EXPECT_NEAR(static_cast<int>(behind >> 16), 255 - 178, 3);
    EXPECT_EQ(drawFrame().pixel(320, 480) >> 8, 0x0000FFu);  // the button above the mask

    dialog->setMaskOpacity(0);
    EXPECT_EQ(drawFrame().pixel(20, 20) >> 8, 0xFFFFFFu);
}

TEST_F(CCDialogTest, OpenAnimationPopsFromItsOwnScale) {
    saveDialog("popping", "onPress", 0.5);
    CCDialog* dialog = CCDialog::createWithCCBI("popping");
    dialog->show();
    CCNode* root = dialog->getRootNode();
    ASSERT_NE(root, nullptr);
    dialog->setOpenActionEnabled(true);
    EXPECT_FALSE(root->isVisible());
    step(1, 0.001f);
    step(1, 0.001f);
    EXPECT_NEAR(root->getScale(), 0.3f, 0.005f);
    float largest = 0;
    for (int i = 0; i < 450; ++i) {
        step(1, 0.001f);
        largest = std::max(largest, root->getScale());
    }
    EXPECT_TRUE(root->isVisible());
    EXPECT_NEAR(largest, 0.53f, 0.002f);
    EXPECT_FLOAT_EQ(root->getScale(), 0.5f);
}

TEST_F(CCDialogTest, DialogWithoutItsFileOrSceneFailsSoftly) {
    CCDialog* missing = CCDialog::createWithCCBI("no_such_dialog");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getRootNode(), nullptr);
    EXPECT_EQ(missing->getChildrenCount(), 1u);  // the mask only
    missing->setOpenActionEnabled(true);
    EXPECT_TRUE(missing->show());
    missing->close();

    director->end();
    director->mainLoop();
    director = testsupport::directorWithLaunchView();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_FALSE(CCDialog::createWithCCBI("no_such_dialog")->show());
}

TEST_F(CCDialogTest, HighPriorityLayerSitsAboveOtherDialogs) {
    saveDialog("high", "onPress");
    typedef Pressable<CCHighTouchPriorityLayer> HighDialog;
    HighDialog* high = HighDialog::create("high");
    TestDialog* normal = TestDialog::create("high");
    high->show();
    normal->show();  // opened later, still below
    EXPECT_EQ(high->getTouchPriority(), -131);
    tap(320, 480);
    EXPECT_EQ(high->presses, 1);
    EXPECT_EQ(normal->presses, 0);

    CCNode* tree = CCNode::create();
    CCMenu* outer = CCMenu::create();
    CCMenu* inner = CCMenu::create();
    CCMenu* deeper = CCMenu::create();
    outer->addChild(inner);
    CCNode* branch = CCNode::create();
    branch->addChild(deeper);
    tree->addChild(outer);
    tree->addChild(branch);
    high->setMenusTouchPriority(tree, -140);
    high->setMenusTouchPriority(nullptr, -140);
    EXPECT_EQ(outer->getTouchPriority(), -140);
    EXPECT_EQ(deeper->getTouchPriority(), -140);
    EXPECT_EQ(inner->getTouchPriority(), -128);  // inside a menu: left alone
    EXPECT_EQ(CCDialogMenu::create()->getTouchPriority(), -128);
}

TEST_F(CCDialogTest, ADialogAPageOpensAsItsSceneEntersTakesTheTouches) {
    saveDialog("pressable", "onPress");
    TestDialog* dialog = TestDialog::create("pressable");
    CCSceneBase* next = CCSceneBase::create("opening");
    next->addChild(new OpeningPage(dialog));
    director->replaceScene(next);
    director->mainLoop();
    director->mainLoop();
    ASSERT_EQ(dialog->getParent(), next);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_EQ(stack()->dialogAtIndex(0), dialog);
    tap(320, 480);
    EXPECT_EQ(dialog->presses, 1);
}

TEST_F(CCDialogTest, SceneBaseAnnouncesTheEndOfItsEntry) {
    Listener listener;
    CCNotificationCenter::sharedNotificationCenter()->addObserver(&listener, callfuncO_selector(Listener::heard),
                                                                  "MSG_SceneEnterTransitionDidFinish", nullptr);
    CCSceneBase* unnamed = CCSceneBase::create(nullptr);
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->getSceneName(), nullptr);
    std::string name = "home";
    CCSceneBase* named = CCSceneBase::create(name.c_str());
    name = "changed";
    EXPECT_STREQ(named->getSceneName(), "home");

    director->replaceScene(named);
    director->mainLoop();
    director->mainLoop();
    EXPECT_EQ(listener.count, 1);
    CCNotificationCenter::sharedNotificationCenter()->removeObserver(&listener, "MSG_SceneEnterTransitionDidFinish");
}

}  // namespace
