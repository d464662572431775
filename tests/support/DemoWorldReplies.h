#pragma once

#include <string>

#include "GameStateFixture.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

namespace gamestate_test {

// The receivers under test against the demo world of world/: the requests the client sends are
// answered by the world, and its replies go through the dispatcher as the socket would hand them.
class DemoWorldTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
    }

    // Answers every request sent since the last call; returns how many replies were delivered.
    int answerRequests() {
        int delivered = 0;
        while (m_answered < connection.requests.size()) {
            const Request request = connection.requests[m_answered++];
            devserver::Frame frame;
            frame.command = request.command;
            frame.body = request.body;
            for (const devserver::Frame& reply : world.answer(frame)) {
                deliverBody(reply.command, reply.body);
                ++delivered;
            }
        }
        return delivered;
    }

    devserver::World world;

private:
    size_t m_answered = 0;
};

}  // namespace gamestate_test
