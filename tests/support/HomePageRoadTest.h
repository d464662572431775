#pragma once

// The fixture of the tests that reach a page as a player does: the demo world started, the client
// on the manual clock at the home page (the start-up notice answered), and the helpers that read
// what the game server received.
#include <gtest/gtest.h>

#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "UIKit/UIAlertView.h"
#include "devserver/World.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

class HomePageRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        SceneManager::getInstance()->relogin(false);
        ASSERT_TRUE(enterHomePage(driver, world.frameKey())) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                if (UIAlertView* alert = driver.visibleAlert(); alert && !alert->buttonTitles().empty())
                    driver.answerAlert(alert->buttonTitles().front());
                return driver.visibleAlert() == nullptr;
            },
            "the start-up notice answered"));
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    // The running scene's main layer, when it is of this class.
    template <class Page>
    Page* mainLayer() {
        engine::CCScene* running = driver.runningScene();
        return running ? dynamic_cast<Page*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
    }
    // The first child of the running scene's main layer (or of the scene) of this class.
    template <class Node>
    Node* shown() {
        engine::CCScene* running = driver.runningScene();
        engine::CCNode* layer = running ? running->getChildByTag(SceneManager::kMainLayerTag) : nullptr;
        for (engine::CCNode* parent : {layer, static_cast<engine::CCNode*>(running)}) {
            for (unsigned i = 0; parent && i < parent->getChildrenCount(); ++i)
                if (Node* node = dynamic_cast<Node*>(parent->getChildren()->objectAtIndex(i))) return node;
        }
        return nullptr;
    }
    // The bodies of the requests of this command the game server received, in order.
    template <class Request>
    std::vector<Request> received(uint32_t command) {
        std::vector<Request> requests;
        for (const devserver::Frame& frame : world.server().game().received()) {
            if (frame.command != command) continue;
            requests.emplace_back();
            requests.back().ParseFromString(frame.body);
        }
        return requests;
    }
    size_t requests(uint32_t command) {
        size_t n = 0;
        for (const devserver::Frame& frame : world.server().game().received()) n += frame.command == command;
        return n;
    }
    bool awaitRequest(uint32_t command, size_t count = 1) {
        return driver.stepUntil([&] { return requests(command) >= count; }, "request " + std::to_string(command));
    }
    bool tipShown(const std::string& text) {
        return driver.stepUntil([&] { return driver.findByText(text) != nullptr; }, "the tip \"" + text + "\"");
    }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }

    DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

}  // namespace testsupport
