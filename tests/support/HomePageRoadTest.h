#pragma once

// The home-page fixture with the helpers that read what the game server received by command id.
#include "devserver/World.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The home-page fixture with the lookups of the tests that read requests by command id.
class HomePageRoadTest : public HomePageTest {
protected:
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
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
};

}  // namespace testsupport
