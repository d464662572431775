#include "tools/CCBOwner.h"

#include "CCBReader/CCBAnimationManager.h"
#include "CCBReader/CCBValue.h"
#include "CCBReader/CCLabelTTFLoader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "WidgetTestSupport.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomLoaderRegistry.h"
#include "tools/CCLabelTTFLoaderExt.h"

using namespace engine;
using namespace engine::extension;
using namespace widgettest;

namespace {

// A loader that makes layers wherever a file names its class.
class LayerMaker : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(LayerMaker)

protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return CCLayer::create(); }
};

class Target : public CCObject {
public:
    void pressed(CCObject*) { ++presses; }
    int presses = 0;
};

class CCBOwnerTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        owner = CCBOwner::create();
        owner->retain();
    }
    void TearDown() override {
        owner->release();
        WidgetTest::TearDown();
    }
    CCNode* readForOwner(const char* file) {
        return owner->readNodeGraphFromFile(file, owner, owner, nullptr, nullptr);
    }

    CCBOwner* owner = nullptr;
};

TEST_F(CCBOwnerTest, BoundMembersAreFoundByNameAfterTheRead) {
    Node title = member(node("CCLabelTTF", {text("string", "old")}), "m_pTitle");
    Node first = member(node("CCSprite"), "m_pIcon");
    Node second = member(node("CCSprite", {position(5, 6)}), "m_pIcon");
    Node button = member(node("CCMenuItemImage"), "m_pCloseBtn");
    saveLayout("panel", document(node("CCNode", {}, {title, first, second, node("CCMenu", {}, {button})})));

    CCNode* root = readForOwner("panel");  // ".ccbi" is added
    ASSERT_NE(root, nullptr);
    ASSERT_NE(owner->getAnimationManager(), nullptr);

    CCSprite* icon = dynamic_cast<CCSprite*>(owner->getMemberVariable("m_pIcon"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getPosition().x, 5);  // the later binding wins
    EXPECT_EQ(owner->getMemberVariable("m_pNothing"), nullptr);
    EXPECT_EQ(owner->getMemberVariable(nullptr), nullptr);

    owner->setLabelString("m_pTitle", "new");
    EXPECT_STREQ(static_cast<CCLabelTTF*>(owner->getMemberVariable("m_pTitle"))->getString(), "new");
    owner->setLabelString("m_pIcon", "ignored");  // not a label: nothing

    Target target;
    owner->setMenuItemTarget("m_pCloseBtn", &target, menu_selector(Target::pressed));
    owner->setMenuItemTarget("m_pTitle", &target, menu_selector(Target::pressed));
    static_cast<CCMenuItem*>(owner->getMemberVariable("m_pCloseBtn"))->activate();
    EXPECT_EQ(target.presses, 1);

    owner->clear();
    EXPECT_EQ(owner->getMemberVariable("m_pIcon"), nullptr);
}

TEST_F(CCBOwnerTest, SpriteFramesAreSetOnlyFromFramesTheCacheHolds) {
    saveSheet("icons", 2);
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("icons.plist");
    saveLayout("row", document(node("CCNode", {}, {member(node("CCSprite", {anchor(0, 0)}), "m_pIcon")})));
    ASSERT_NE(readForOwner("row.ccbi"), nullptr);
    CCSprite* icon = static_cast<CCSprite*>(owner->getMemberVariable("m_pIcon"));

    owner->setSpriteFrameByName("m_pIcon", "no_such_frame.png");
    EXPECT_EQ(icon->getAnchorPoint().x, 0);  // unchanged
    owner->setSpriteFrameByName("m_pIcon", "icons_1.png");
    EXPECT_EQ(icon->displayFrame()->getRect().origin.x, 1);
    EXPECT_EQ(icon->getAnchorPoint().x, 0.5f);  // re-initialised from the frame
    owner->setSpriteFrame("m_pIcon", nullptr);
    EXPECT_EQ(icon->displayFrame()->getRect().origin.x, 1);
}

TEST_F(CCBOwnerTest, UnreadableFileGivesNoRootButAFreshManager) {
    CCBAnimationManager* before = nullptr;
    EXPECT_EQ(readForOwner("missing"), nullptr);
    before = owner->getAnimationManager();
    EXPECT_NE(before, nullptr);
    EXPECT_EQ(readForOwner("missing"), nullptr);
    EXPECT_NE(owner->getAnimationManager(), before);
}

TEST_F(CCBOwnerTest, CreateNodeFromCCBIKeepsEarlierLoadersAndHandsOverTheManager) {
    saveLayout("labels", document(node("CCNode", {}, {node("CCLabelTTF"), node("Custom")})));

    CCBAnimationManager* manager = new CCBAnimationManager();
    CCBAnimationManager* held = manager;
    held->retain();
    CCNode* root = createNodeFromCCBI("labels", nullptr, &manager, "CCLabelTTF", LayerMaker::loader(), "Custom",
                                      LayerMaker::loader());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(held->retainCount(), 1u);  // the earlier manager was released
    held->release();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager, held);
    manager->release();

    ASSERT_EQ(root->getChildrenCount(), 2u);
    EXPECT_NE(dynamic_cast<CCLabelTTF*>(static_cast<CCNode*>(root->getChildren()->objectAtIndex(0))), nullptr);
    EXPECT_NE(dynamic_cast<CCLayer*>(static_cast<CCNode*>(root->getChildren()->objectAtIndex(1))), nullptr);

    EXPECT_EQ(createNodeFromCCBI("missing", nullptr), nullptr);
}

TEST_F(CCBOwnerTest, RegistryExtrasComeAfterEveryEarlierLoader) {
    CCCustomLoaderRegistry* registry = CCCustomLoaderRegistry::sharedRegistry();
    registry->addLoader("UserInfo", LayerMaker::loader());
    registry->addLoader("UserInfo", CCLabelTTFLoaderExt::loader());  // the first stays
    registry->addLoader("CCSprite", LayerMaker::loader());           // a default name: no effect

    CCNodeLoaderLibrary* library = owner->getNodeLoaderLibrary();
    EXPECT_NE(dynamic_cast<LayerMaker*>(library->getCCNodeLoader("UserInfo")), nullptr);
    EXPECT_EQ(dynamic_cast<LayerMaker*>(library->getCCNodeLoader("CCSprite")), nullptr);
    EXPECT_NE(owner->getNodeLoaderLibrary(), library);  // built fresh on every call

    CCNodeLoaderLibrary* own = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    registerCustomNodeLoaders(own);
    EXPECT_NE(dynamic_cast<LayerMaker*>(own->getCCNodeLoader("UserInfo")), nullptr);
}

TEST_F(CCBOwnerTest, ExtLabelLoaderMakesPlainLabels) {
    CCNodeLoaderLibrary* library = owner->getNodeLoaderLibrary();
    library->registerCCNodeLoader("PlainLabel", CCLabelTTFLoaderExt::loader());
    saveLayout("plain", document(node("PlainLabel", {fontName("Courier"), text("string", "hi")})));
    CCLabelTTF* label =
        dynamic_cast<CCLabelTTF*>(owner->readNodeGraphFromFile("plain", library, owner, owner, nullptr, nullptr));
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->getFontName(), "Courier");
    EXPECT_STREQ(label->getString(), "hi");
    EXPECT_STREQ(CCLabelTTFLoaderExt::getDefaultFontName(), "Arial");
}

}  // namespace
