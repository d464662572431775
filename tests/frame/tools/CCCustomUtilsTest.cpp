#include "tools/CCCustomUtils.h"

#include "WidgetTestSupport.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/ios/CCEGLView.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUIEffectDelegate.h"

using namespace engine;
using namespace widgettest;

namespace {

class CountingEffects : public CCCustomUIEffectDelegate {
public:
    void playUIEffect() override { ++played; }
    int played = 0;
};

class CCCustomUtilsTest : public WidgetTest {
protected:
    CCSpriteFrameCache* frames() { return CCSpriteFrameCache::sharedSpriteFrameCache(); }
    // The sheet's frames, loaded into the frame cache.
    void loadSheet(const std::string& name, int count) {
        saveSheet(name, count);
        frames()->addSpriteFramesWithFile((name + ".plist").c_str());
        ASSERT_NE(frames()->spriteFrameByName((name + "_0.png").c_str()), nullptr);
    }
    bool loaded(const std::string& frame) { return frames()->spriteFrameByName(frame.c_str()) != nullptr; }

    CCCustomUtils* utils = CCCustomUtils::sharedCustomUtils();
};

TEST_F(CCCustomUtilsTest, QueuedSheetIsUnloadedAtTheNextCheck) {
    loadSheet("queued", 3);
    utils->removeSpriteFramesFromFileLater("queued.plist");
    utils->removeSpriteFramesFromFileLater("queued.plist");
    utils->removeSpriteFramesFromFileLater("");
    utils->removeSpriteFramesFromFileLater(nullptr);
    EXPECT_TRUE(loaded("queued_0.png"));  // never in the call that queues it
    step(3);
    EXPECT_FALSE(loaded("queued_0.png"));
    EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("queued.png"), nullptr);
}

TEST_F(CCCustomUtilsTest, SheetStillDrawnIsTriedOnceMoreThenForgotten) {
    loadSheet("shown", 2);
    CCSprite* sprite = CCSprite::createWithSpriteFrameName("shown_0.png");
    sprite->retain();
    utils->removeSpriteFramesFromFileLater("shown.plist");
    step(3);
    EXPECT_TRUE(loaded("shown_1.png"));  // left at the check
    step(3);
    EXPECT_TRUE(loaded("shown_1.png"));  // still in use at the retry
    sprite->release();
    step(5);
    EXPECT_TRUE(loaded("shown_1.png"));  // dropped from the bookkeeping
}

TEST_F(CCCustomUtilsTest, SheetWhoseTextureIsNotLoadedIsLeftAlone) {
    saveSheet("cold", 2);
    utils->removeSpriteFramesFromFileLater("cold.plist");
    step(5);
    frames()->addSpriteFramesWithFile("cold.plist");
    step(5);
    EXPECT_TRUE(loaded("cold_0.png"));
}

TEST_F(CCCustomUtilsTest, SheetsLoadedBySceneFilesAreUnloadedOnPageEntry) {
    saveSheet("tracked", 2);
    saveSheet("resident", 2);
    CCCustomUtils::addResidentTexture("resident.png");
    Node sprite = node(
        "CCSprite",
        {Property{extension::kCCBPropTypeSpriteFrame, "displayFrame", {Str("tracked.plist"), Str("tracked_0.png")}}});
    Node other = node(
        "CCSprite",
        {Property{extension::kCCBPropTypeSpriteFrame, "displayFrame", {Str("resident.plist"), Str("resident_0.png")}}});
    saveLayout("sheets", document(node("CCNode", {}, {sprite, other})));

    CCNode* root = createNodeFromCCBI("sheets", nullptr);
    ASSERT_NE(root, nullptr);
    root->retain();
    utils->unloadTrackedPlists();
    EXPECT_TRUE(loaded("tracked_1.png"));  // its sprite still draws it

    root->release();
    CCPoolManager::sharedPoolManager()->pop();
    CCPoolManager::sharedPoolManager()->push();
    utils->unloadTrackedPlists();
    EXPECT_FALSE(loaded("tracked_1.png"));
    EXPECT_TRUE(loaded("resident_1.png"));  // never tracked
}

TEST_F(CCCustomUtilsTest, ScreenFitScaleShrinksTheDesignUntilItFits) {
    struct Case {
        float width, height, scale;
    };
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    CCSize original = view->getFrameSize();
    for (const Case& c :
         {Case{640, 960, 1.0f}, Case{640, 1136, 960.0f / 1136.0f}, Case{1536, 2048, 2048.0f / 2304.0f}}) {
        view->setFrameSize(c.width, c.height);
        view->setDesignResolutionSize(640, 960, kResolutionNoBorder);
        EXPECT_NEAR(CCCustomUtils::getScreenFitScale(), c.scale, 1e-4) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(getScreenFitScale(), CCCustomUtils::getScreenFitScale());
    }
    view->setFrameSize(original.width, original.height);
    view->setDesignResolutionSize(640, 960, kResolutionNoBorder);
}

TEST_F(CCCustomUtilsTest, MenuClicksPlayTheButtonSound) {
    CCMenuItem* item = new CCMenuItem();
    item->autorelease();
    item->setEnabled(true);
    utils->setUIEffectDelegate(nullptr);
    item->activate();  // no delegate: no sound, no error

    CountingEffects effects;
    utils->setUIEffectDelegate(&effects);
    item->activate();
    item->activate();
    EXPECT_EQ(effects.played, 2);

    item->setEnabled(false);
    item->activate();
    EXPECT_EQ(effects.played, 2);
    utils->setUIEffectDelegate(nullptr);
}

}  // namespace
