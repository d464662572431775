#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "DialogLayer.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SceneManager.h"
#include "WaittingDelegate.h"
#include "WaittingPage.h"
#include "cocoa/CCSet.h"
#include "cocoa/CCString.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"
#include "testsupport/DemoSceneTest.h"
#include "textures/CCTextureCache.h"
#include "tools/CCTextureAsynLoader.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

#include <vector>

namespace {

using namespace engine;

struct Posted : ObserverProtocol {
    std::vector<int> ids;
    Posted() { NotificationManager::getInstance()->addObserver(this); }
    ~Posted() { NotificationManager::getInstance()->removeObserver(this); }
    void onNotification(NotificationMsg* message) override { ids.push_back(message->id); }
    bool has(int id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

// A layer that claims the touches it is offered at its priority and counts them.
class CountingLayer : public CCLayer {
public:
    static CountingLayer* create(int priority) {
        CountingLayer* layer = new CountingLayer();
        layer->init();
        layer->setTouchMode(kCCTouchesOneByOne);
        layer->setTouchPriority(priority);
        layer->setTouchEnabled(true);
        layer->autorelease();
        return layer;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++began;
        return true;
    }
    void ccTouchEnded(CCTouch*, CCEvent*) override { ++ended; }
    int began = 0;
    int ended = 0;
};

// A touch target that answers as told and records what it hears; it hears only what the layer
// hands on (it is no delegate of the dispatcher itself).
class ScriptedMenu : public CCNode, public CCTouchDelegate {
public:
    static ScriptedMenu* create() {
        ScriptedMenu* menu = new ScriptedMenu();
        menu->init();
        menu->autorelease();
        return menu;
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        heard.push_back("began");
        return takes;
    }
    void ccTouchMoved(CCTouch*, CCEvent*) override { heard.push_back("moved"); }
    void ccTouchEnded(CCTouch*, CCEvent*) override { heard.push_back("ended"); }
    void ccTouchCancelled(CCTouch*, CCEvent*) override { heard.push_back("cancelled"); }
    bool takes = true;
    std::vector<std::string> heard;
};

class TestDialogLayer : public DialogLayer {
public:
    static TestDialogLayer* create() {
        TestDialogLayer* layer = new TestDialogLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

struct Finished : WaittingDelegate {
    int count = 0;
    void onWaittingFinished() override { ++count; }
};

class BlockingOverlaysTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        mainLayer = CCLayer::create();
        scene->addChild(mainLayer, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
        ASSERT_NE(LoadingPage::getInstance(), nullptr);
        ASSERT_NE(WaittingPage::getInstance(), nullptr);
    }
    void TearDown() override {
        LoadingPage::getInstance()->hide();
        NotificationManager::getInstance()->update(0);
        for (auto& f : fingers) f.second->release();
        DemoSceneTest::TearDown();
    }
    void tick(float dt) { director->getScheduler()->update(dt); }
    // The frame the page is shown in: its timer starts counting.
    void showFor(int mode, int seconds) {
        LoadingPage::getInstance()->showWithMode(mode, seconds);
        tick(0);
    }
    void dispatch(float x, float y, unsigned phase) {
        CCTouch*& touch = fingers[1];
        if (!touch) touch = new CCTouch();
        touch->setTouchInfo(1, x, 960.0f - y);
        CCSet touches;
        touches.addObject(touch);
        director->getTouchDispatcher()->touches(&touches, nullptr, phase);
    }
    void tap(float x, float y) {
        dispatch(x, y, CCTOUCHBEGAN);
        dispatch(x, y, CCTOUCHENDED);
    }
    // Lets the image worker hand over what it has decoded, frame by frame.
    void loadImages(const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            asyn_loader::CCTextureAsynLoader::sharedTextureAsynLoader()->waitForResult(2000);
            tick(1.0f / 30);
        }
    }

    CCLayer* mainLayer = nullptr;
    std::map<int, CCTouch*> fingers;
};

// The page stands for its time however the frames fall: frames a little late or early, or the long
// ones of a loaded machine, neither cut it short nor keep it past the tick after its time.
TEST_F(BlockingOverlaysTest, LoadingPageStandsForItsTimeAndHides) {
    LoadingPage* page = LoadingPage::getInstance();
    for (const float interval : {1.0f, 1.02f, 0.98f, 1.6f, 0.4f}) {
        showFor(LoadingPage::kModePlain, 15);
        ASSERT_TRUE(page->isShown());
        EXPECT_EQ(page->getParent(), scene);
        EXPECT_EQ(page->getZOrder(), LoadingPage::kZOrder);
        int ticks = 0;
        for (; ticks < 100 && page->isShown(); ++ticks) tick(interval);
        // The page counts on a schedule of a second, which the director's frames reach a frame late.
        EXPECT_GE(ticks * interval, 15.0f - 1e-3f) << "frames of " << interval << " s: hidden early";
        EXPECT_LT(ticks * interval, 15.0f + 1.0f + interval) << "frames of " << interval << " s: stood too long";
        EXPECT_FALSE(page->isShown());
    }
}

TEST_F(BlockingOverlaysTest, ShowingTheLoadingPageAgainRestartsItsCount) {
    LoadingPage* page = LoadingPage::getInstance();
    showFor(LoadingPage::kModePlain, 15);
    for (int i = 0; i < 10; ++i) tick(1.0f);
    showFor(LoadingPage::kModeLogin, 15);
    EXPECT_FLOAT_EQ(page->getRemainingTime(), 15);
    EXPECT_EQ(scene->getChildrenCount(), 2u);  // the main layer and one page
    for (int i = 0; i < 14; ++i) tick(1.0f);
    EXPECT_TRUE(page->isShown());
    tick(1.0f);
    EXPECT_FALSE(page->isShown());
}

// The outcome mode has no time-out: it stands until its road hides it.
TEST_F(BlockingOverlaysTest, TheOutcomeModeStandsUntilItIsHidden) {
    LoadingPage* page = LoadingPage::getInstance();
    showFor(LoadingPage::kModeUntilOutcome, 15);
    for (int i = 0; i < 120; ++i) tick(1.04f);
    EXPECT_TRUE(page->isShown());
    page->hide();
    EXPECT_FALSE(page->isShown());
}

TEST_F(BlockingOverlaysTest, TouchesOnTheLoadingPageReachNothingBelow) {
    CountingLayer* below = CountingLayer::create(0);
    CountingLayer* dialog = CountingLayer::create(DialogLayer::kTouchPriority);
    mainLayer->addChild(below);
    mainLayer->addChild(dialog);
    LoadingPage::getInstance()->show(15);
    tap(320, 480);
    tap(10, 10);
    EXPECT_EQ(below->began + dialog->began, 0);
    LoadingPage::getInstance()->hide();
    tap(320, 480);
    EXPECT_EQ(dialog->began, 1);
}

TEST_F(BlockingOverlaysTest, TheCompletedRefreshClosesOnlyTheRefreshMode) {
    struct Case {
        int mode;
        bool hidden;
    };
    for (const Case& c : {Case{LoadingPage::kModeRefresh, true}, Case{LoadingPage::kModePlain, false},
                          Case{LoadingPage::kModeLogin, false}}) {
        Posted posted;
        LoadingPage* page = LoadingPage::getInstance();
        page->showWithMode(c.mode, 15);
        NotificationManager::getInstance()->update(0);  // the page now observes
        NotificationManager::getInstance()->postNotification(kFullRefreshDone);
        EXPECT_EQ(!page->isShown(), c.hidden) << "mode " << c.mode;
        EXPECT_EQ(posted.has(kRefreshShown), c.hidden) << "mode " << c.mode;
        page->hide();
        NotificationManager::getInstance()->update(0);
    }
}

TEST_F(BlockingOverlaysTest, DialogLayerOffersTouchesToItsMenuAndClaimsOnlyItsRect) {
    CountingLayer* below = CountingLayer::create(0);
    mainLayer->addChild(below);
    TestDialogLayer* layer = TestDialogLayer::create();
    ScriptedMenu* menu = ScriptedMenu::create();
    layer->addChild(menu);
    layer->setTouchTarget(menu);
    layer->setTouchRect(CCPoint(100, 100), CCSize(200, 200));
    mainLayer->addChild(layer);

    tap(500, 800);  // outside the rect: offered to the target, then passed on to the layer below
    EXPECT_EQ(menu->heard, std::vector<std::string>{"began"});
    EXPECT_EQ(below->began, 1);

    menu->heard.clear();
    tap(250, 250);  // inside the rect: claimed
    EXPECT_EQ(menu->heard, (std::vector<std::string>{"began", "ended"}));
    EXPECT_EQ(below->began, 1);

    menu->heard.clear();
    menu->takes = false;
    dispatch(150, 150, CCTOUCHBEGAN);
    dispatch(160, 160, CCTOUCHMOVED);
    dispatch(160, 160, CCTOUCHENDED);
    EXPECT_EQ(menu->heard, std::vector<std::string>{"began"});  // a touch the menu declined stays away from it
    EXPECT_EQ(below->began, 1);

    menu->heard.clear();
    menu->takes = true;
    dispatch(150, 150, CCTOUCHBEGAN);
    dispatch(150, 150, CCTOUCHCANCELLED);
    EXPECT_EQ(menu->heard, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(BlockingOverlaysTest, DialogLayerWithoutTargetSwallowsEveryTouchWhileOnStage) {
    CountingLayer* below = CountingLayer::create(0);
    mainLayer->addChild(below);
    TestDialogLayer* layer = TestDialogLayer::create();
    EXPECT_EQ(layer->getOpacity(), 125);
    mainLayer->addChild(layer);
    tap(10, 10);
    EXPECT_EQ(below->began, 0);
    layer->removeFromParentAndCleanup(true);
    tap(10, 10);
    EXPECT_EQ(below->began, 1);
}

TEST_F(BlockingOverlaysTest, WaitPagePostsOnceTheLastImageIsLoaded) {
    const char* cachedA = "mainresource/icon/knight/1001.png";
    const char* cachedB = "mainresource/icon/knight/1002.png";
    const char* pending = "mainresource/pic/knight/1001.jpg";
    const char* missing = "mainresource/pic/knight/no_such_knight.jpg";  // told too, so the page still ends
    CCTextureCache::sharedTextureCache()->addImage("mainresource/icon/knight/1001.png.mine");
    CCTextureCache::sharedTextureCache()->addImage("mainresource/icon/knight/1002.png.mine");
    CCTextureCache::sharedTextureCache()->removeTextureForKey("mainresource/pic/knight/1001.jpg.mine");

    Posted posted;
    Finished finished;
    WaittingPage* page = WaittingPage::getInstance();
    page->setDelegate(&finished);
    for (const char* name : {cachedA, pending, missing, cachedB}) page->addImageFile(CCString::create(name));
    CCString* object = CCString::create("next scene");
    page->startLoading(4242, nullptr, object, nullptr);
    EXPECT_EQ(page->getParent(), mainLayer);
    EXPECT_EQ(page->getTag(), WaittingPage::kTag);
    EXPECT_FALSE(posted.has(4242));

    loadImages([&] { return posted.has(4242); });
    EXPECT_TRUE(posted.has(4242));
    EXPECT_EQ(finished.count, 1);
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(page->getImageCount(), 0u);
    page->clearDelegate();
}

TEST_F(BlockingOverlaysTest, WaitPageWithEveryImageCachedPostsBeforeReturning) {
    const char* names[] = {"mainresource/icon/knight/1001.png", "mainresource/icon/knight/1002.png",
                           "mainresource/icon/item/5001.png"};
    for (const char* name : names)
        CCTextureCache::sharedTextureCache()->addImage((std::string(name) + ".mine").c_str());
    Posted posted;
    WaittingPage* page = WaittingPage::getInstance();
    for (const char* name : names) page->addImageFile(CCString::create(name));
    page->startLoading(4243, nullptr, nullptr, nullptr);
    EXPECT_TRUE(posted.has(4243));
    EXPECT_EQ(page->getParent(), nullptr);
    EXPECT_EQ(page->getImageCount(), 0u);
}

}  // namespace
