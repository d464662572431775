#pragma once

#include <string>

#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {

// The demo world of world/ answering the client's requests in the test's own thread: every
// request sent is answered and the replies delivered, until the client asks nothing more.
class WorldAnswers {
public:
    bool load(std::string& error) {
        if (!m_world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) return false;
        devserver::addWorldRules(m_world);
        m_world.setPlayer(m_world.findAccountByEmail("demo@cardgame.local")->uuid);  // logged in
        return true;
    }

    // Returns the commands the client sent, in order.
    std::vector<uint32_t> answerAll(RecordingConnection& connection) {
        std::vector<uint32_t> asked;
        for (size_t next = 0; next < connection.requests.size(); ++next) {
            const Request request = connection.requests[next];
            asked.push_back(request.command);
            for (const devserver::Frame& reply : m_world.answer({request.command, 0, 1, request.body, 0})) {
                const std::string frame = devserver::GameServer::encode(reply, kFrameKey);
                MessageDispatcher::getInstance()->onMessage(kServerId, frame.data(), int(frame.size()));
            }
        }
        connection.requests.clear();
        return asked;
    }

    devserver::World& world() { return m_world; }

private:
    devserver::World m_world;
};

}  // namespace gamestate_test
