#pragma once

#include <gtest/gtest.h>

#include "CommandTable.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "cocoa/CCArray.h"
#include "devserver/GameServer.h"
#include "devserver/World.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/NotificationPayloadCheck.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/TestPaths.h"
#include "testsupport/UIDriver.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// The fixture of the end-to-end tests that start on the home page: the demo world started, the
// client driven to the home page of the demo player, the start-up notice's alert answered so that
// touches reach the game; the client and the world stopped after the test. A test that changes the
// world before the client logs in overrides prepareWorld().
class HomePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        prepareWorld();
        ASSERT_TRUE(startAtHomePage(driver, world.clientOptions(home.file("home")), player())) << driver.lastError();
        payloads = std::make_unique<NotificationPayloadCheck>();
    }
    void TearDown() override {
        for (const std::string& fault : payloads ? payloads->faults() : std::vector<std::string>())
            ADD_FAILURE() << "a notification as the table does not give it: " << fault;
        payloads.reset();
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }
    virtual void prepareWorld() {}
    // A test of what opens with the levels sets this in its constructor: the client logs in with
    // the world's veteran account instead of the demo account.
    bool veteran = false;
    // Holds every notification of the test to the table, from the home page on.
    std::unique_ptr<NotificationPayloadCheck> payloads;
    // The account the client logs in with.
    virtual PlayerAccount player() const { return veteran ? veteranAccount() : demoAccount(); }

    // The running scene's main layer as a page of this class, or null.
    template <class Page>
    Page* mainLayer() {
        engine::CCScene* scene = driver.runningScene();
        return scene ? dynamic_cast<Page*>(scene->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }

    // The first node of this class in the running scene, breadth first; null when none.
    template <class Node>
    Node* findNode() {
        std::vector<engine::CCNode*> pending;
        if (engine::CCScene* scene = driver.runningScene()) pending.push_back(scene);
        for (size_t i = 0; i < pending.size(); ++i) {
            if (Node* typed = dynamic_cast<Node*>(pending[i])) return typed;
            engine::CCArray* children = pending[i]->getChildren();
            for (unsigned c = 0; children && c < children->count(); ++c)
                pending.push_back(static_cast<engine::CCNode*>(children->objectAtIndex(c)));
        }
        return nullptr;
    }

    // The requests of this type that the world received, in order.
    template <class Request>
    std::vector<Request> received() {
        std::vector<Request> requests;
        for (const devserver::Frame& frame : world.server().game().received()) {
            if (frame.command != CommandTable::instance().idOf(Request::descriptor()->name())) continue;
            requests.emplace_back();
            requests.back().ParseFromString(frame.body);
        }
        return requests;
    }

    // Steps until the world received this many requests of this type.
    template <class Request>
    bool awaitRequest(size_t count = 1) {
        return driver.stepUntil([&] { return received<Request>().size() >= count; },
                                "request " + Request::descriptor()->name());
    }
    bool tapMember(const char* member) { return driver.tap(driver.findByMember(member)); }
    // Steps until a label shows this text, as a floating tip does.
    bool tipShown(const std::string& text) {
        return driver.stepUntil([&] { return driver.findByText(text) != nullptr; }, "the tip \"" + text + "\"");
    }

    // The first node under the root, depth first, that matches.
    template <class Node>
    static Node* findUnder(engine::CCNode* root, const std::function<bool(Node*)>& match) {
        if (!root) return nullptr;
        if (auto* typed = dynamic_cast<Node*>(root))
            if (match(typed)) return typed;
        engine::CCArray* children = root->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (Node* found = findUnder<Node>(static_cast<engine::CCNode*>(children->objectAtIndex(i)), match))
                return found;
        return nullptr;
    }
    template <class Node>
    Node* findInScene() {
        return findUnder<Node>(driver.runningScene(), [](Node* node) { return node->getParent() != nullptr; });
    }

    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    bool tapAndAwait(engine::CCNode* node, const std::function<bool()>& condition, const std::string& awaited) {
        if (!driver.tap(node)) return false;
        return driver.stepUntil(condition, awaited);
    }
    // The command ids the world received, in order.
    std::vector<uint32_t> received() {
        std::vector<uint32_t> ids;
        for (const devserver::Frame& frame : world.server().game().received()) ids.push_back(frame.command);
        return ids;
    }
    size_t receivedCount(uint32_t command) {
        const std::vector<uint32_t> ids = received();
        return size_t(std::count(ids.begin(), ids.end(), command));
    }
    bool receivedOne(uint32_t command) { return receivedCount(command) > 0; }
    // The screen saved under the build's screenshots directory, in the directory of the test suite,
    // for a person to look at after the run.
    void shoot(const std::string& name) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string dir = TestPaths::binaryDir() + "/screenshots/" + (test ? test->test_suite_name() : "");
        std::filesystem::create_directories(dir);
        const std::string shot = dir + "/" + name;
        ASSERT_TRUE(driver.saveFrame(shot)) << driver.lastError();
        EXPECT_TRUE(std::filesystem::exists(shot));
    }

    DevServerFixture world;
    ::TempDirectory home;
    UIDriver driver;
};

}  // namespace testsupport
