// The client started in-process as the executable starts it, driven through the UI driver: nodes
// found by member name, label text and tag path, taps through the touch injection, typing, frames.
#include "testsupport/UIDriver.h"

#include "CCBReader/CCBReader.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CCBReader/CCData.h"
#include "CCBReader/CCNodeLoader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "CCDirector.h"
#include "GUI/CCEditBox/CCEditBoxImpl.h"
#include "label_nodes/CCLabelTTF.h"
#include "touch_dispatcher/CCTouchDispatcher.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "CCBWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

using namespace engine;
using namespace engine::extension;
using namespace ccbwriter;

namespace {

// Owns a small page: a status label and a start item whose selector changes the label.
class PageOwner : public CCObject, public CCBSelectorResolver {
public:
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override {
        return target == this && std::strcmp(name, "onClickStart") == 0 ? menu_selector(PageOwner::onClickStart)
                                                                        : nullptr;
    }
    SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject*, const char*) override { return nullptr; }
    void onClickStart(CCObject*) { status->setString("Started"); }
    CCLabelTTF* status = nullptr;
};

Node node(const std::string& className, int memberType, const std::string& memberName, std::vector<Property> properties,
          std::vector<Node> children = {}) {
    Node made;
    made.className = className;
    made.memberType = memberType;
    made.memberName = memberName;
    made.properties = std::move(properties);
    made.children = std::move(children);
    return made;
}

Property at(double x, double y) { return Property{kCCBPropTypePosition, "position", {F(x), F(y), U(0)}}; }
Property sized(double w, double h) { return Property{kCCBPropTypeSize, "contentSize", {F(w), F(h), U(0)}}; }

// A layer with tag 5 holding the status label (tag 9) and a menu whose start item sits at (320, 300).
std::vector<uint8_t> pageDocument() {
    Document document;
    document.root = node("CCLayer", 0, "", {sized(640, 960), Property{kCCBPropTypeInteger, "tag", {S(5)}}},
                         {node("CCLabelTTF", 2, "m_pStatusLabel",
                               {at(320, 700), Property{kCCBPropTypeText, "string", {Str("Tap to start")}},
                                Property{kCCBPropTypeInteger, "tag", {S(9)}}}),
                          node("CCMenu", 0, "", {at(0, 0), sized(640, 960)},
                               {node("CCMenuItemImage", 2, "m_pStartItem",
                                     {at(320, 300), sized(200, 80),
                                      Property{kCCBPropTypeBlock, "block", {Str("onClickStart"), U(2)}}})})});
    return ccbwriter::write(document);
}

// A layer over the page that takes every touch before the page's menu, as a dialog's mask does.
class SwallowingLayer : public CCLayer {
public:
    static SwallowingLayer* create() {
        auto* layer = new SwallowingLayer();
        layer->init();
        layer->autorelease();
        layer->setTouchEnabled(true);
        return layer;
    }
    void registerWithTouchDispatcher() override {
        CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, -1000, true);
    }
    bool ccTouchBegan(CCTouch*, CCEvent*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// The client started against the demo world up to its login page, then an empty scene in the
// loading scene's place: the tests put their own page on it.
class ClientLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        options = world.clientOptions(home.file("home"));
        options.headless = true;
        ASSERT_TRUE(driver.start(options)) << driver.lastError();
        ASSERT_TRUE(testsupport::awaitEmptyStage(driver)) << driver.lastError();
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        owner->release();
    }

    // Reads the page into the running scene, with the owner taking its selector.
    void showPage() {
        CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary());
        const std::vector<uint8_t> bytes = pageDocument();
        CCData* data = new CCData(bytes.data(), bytes.size());
        CCNode* page = reader->readNodeGraphFromData(data, owner, CCSize(640, 960));
        data->release();
        reader->release();
        ASSERT_NE(page, nullptr);
        driver.runningScene()->addChild(page, 10);
        owner->status = static_cast<CCLabelTTF*>(driver.findByMember("m_pStatusLabel"));
        ASSERT_NE(owner->status, nullptr) << driver.lastError();
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    ClientOptions options;
    testsupport::UIDriver driver;
    PageOwner* owner = new PageOwner();
};

TEST_F(ClientLauncherTest, FindsTapsAndWaitsForTheEffect) {
    showPage();
    EXPECT_EQ(driver.findByText("Tap to start"), owner->status);
    EXPECT_EQ(driver.findByTagPath({5, 9}), owner->status);
    EXPECT_EQ(driver.findByTagPath({5, 77}), nullptr);
    EXPECT_EQ(driver.lastError(), "no node at the tag path /5/77 of the running scene");

    // A tap beside the item does nothing; one on it runs its selector.
    driver.tapAt(CCPoint(60, 300));
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(testsupport::UIDriver::labelText(owner->status), "Tap to start");
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pStartItem"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Started") != nullptr; }, "the started label"))
        << driver.lastError();

    const std::string shot = home.file("shots/page.png");
    ASSERT_TRUE(driver.saveFrame(shot)) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(ClientLauncherTest, WaitingNamesWhatItAwaitedAndTheFrameCap) {
    showPage();
    const unsigned before = driver.framesDrawn();
    EXPECT_FALSE(driver.stepUntil([] { return false; }, "the home page", 5));
    EXPECT_EQ(driver.lastError(), "still waiting for the home page after 5 frames");
    EXPECT_EQ(driver.framesDrawn(), before + 5);
    EXPECT_EQ(driver.findByMember("m_pNoSuchMember"), nullptr);
    EXPECT_EQ(driver.lastError(), "no node bound to the member m_pNoSuchMember in the running scene");
    owner->status->setVisible(false);
    EXPECT_FALSE(driver.tap(owner->status));
    EXPECT_EQ(driver.lastError(), "the node to tap is not visible on screen");
}

TEST_F(ClientLauncherTest, RefusesToTapANodeOffTheScreen) {
    showPage();
    CCNode* start = driver.findByMember("m_pStartItem");
    ASSERT_NE(start, nullptr) << driver.lastError();
    const CCPoint place = start->getPosition();
    // Beside the right edge and below the bottom one, as a row sliding in starts.
    for (const CCPoint& away : {CCPoint(place.x + 640, place.y), CCPoint(place.x, place.y - 960)}) {
        start->setPosition(away);
        EXPECT_FALSE(driver.tap(start));
        EXPECT_EQ(driver.lastError(), "the middle of the node to tap is off the screen");
    }
}

// The click goes through the window to the touch dispatcher: a layer that swallows touches over
// the item takes it, and the item's selector is not called.
TEST_F(ClientLauncherTest, AClickUnderASwallowingLayerDoesNotReachTheItem) {
    showPage();
    SwallowingLayer* cover = SwallowingLayer::create();
    driver.runningScene()->addChild(cover, 20);
    ASSERT_TRUE(driver.step());
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pStartItem"))) << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(cover->touches, 1);
    EXPECT_EQ(testsupport::UIDriver::labelText(owner->status), "Tap to start");
    // Once it is gone the item takes the click.
    cover->removeFromParentAndCleanup(true);
    ASSERT_TRUE(driver.tap(driver.findByMember("m_pStartItem"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByText("Started") != nullptr; }, "the started label"));
}

TEST_F(ClientLauncherTest, TypesIntoTheFieldItTapped) {
    CCEditBox* box = CCEditBox::create(CCSize(300, 60), CCScale9Sprite::create());
    ASSERT_NE(box, nullptr);
    box->setPosition(CCPoint(320, 500));
    driver.runningScene()->addChild(box, 10);
    ASSERT_TRUE(driver.step());
    ASSERT_TRUE(driver.tap(box)) << driver.lastError();
    driver.type("Aldric");
    EXPECT_STREQ(box->getText(), "Aldric");
    // Typed into again: what it held is taken back key by key, and Return ends the editing.
    ASSERT_TRUE(driver.typeIntoBox(box, "Brenna")) << driver.lastError();
    EXPECT_STREQ(box->getText(), "Brenna");
    EXPECT_FALSE(box->getImpl()->isEditing());
}

}  // namespace
