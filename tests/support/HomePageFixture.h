#pragma once

// A test that starts on the home page against the demo world: the development server, a fresh
// device home, the client driven by the UI driver, and what such tests ask of them (the scene
// shown, nodes of a class in the running scene, the requests the world received, screenshots).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "UIKit/UIAlertView.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

namespace testsupport {

class HomePageFixture : public ::testing::Test {
protected:
    // Called before the client starts: the world's state as the test wants it.
    virtual void prepareWorld(devserver::World&) {}

    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        prepareWorld(world.world());
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        SceneManager::getInstance()->relogin(false);
        ASSERT_TRUE(enterHomePage(driver, world.frameKey())) << driver.lastError();
        // The start-up notice's alert is answered, so touches reach the game.
        while (UIAlertView* alert = driver.visibleAlert())
            ASSERT_TRUE(driver.answerAlert(alert->buttonTitles().front())) << driver.lastError();
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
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
    void shoot(const std::string& name) {
        const std::string shot = home.file("shots/" + name);
        ASSERT_TRUE(driver.saveFrame(shot)) << driver.lastError();
        EXPECT_TRUE(std::filesystem::exists(shot));
    }

    DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

}  // namespace testsupport
