#include "devserver/DemoWorldServer.h"

#include "devserver/PlatformAccountStore.h"
#include "devserver/WebEndpoints.h"
#include "devserver/WorldRules.h"
#include "devserver/WorldStateStore.h"

#include <json/writer.h>

#include <cstdio>
#include <fstream>

namespace devserver {

namespace {

// The frame key is in brace-enclosed GUID form; only its first 16 bytes take part.
const size_t kFrameKeyLength = 38;

// The port asked for, in an error message; nothing for a free one.
std::string portText(uint16_t port) { return port == 0 ? std::string() : ":" + std::to_string(port); }

}  // namespace

DemoWorldServer::DemoWorldServer() = default;

DemoWorldServer::~DemoWorldServer() { stop(); }

std::string DemoWorldServer::frameKey() const { return m_world.settings()["frame_key"].asString(); }

bool DemoWorldServer::start(const std::string& worldDirectory, const WorldSwitches& switches, std::string& error) {
    if (!m_world.load(worldDirectory, switches, error)) return false;
    if (!m_stateDirectory.empty() && !WorldStateStore::load(m_world, m_stateDirectory, error)) return false;
    m_serving = true;
    if (frameKey().size() != kFrameKeyLength) {
        error = worldDirectory + "/world.json: frame_key must be a key of 38 characters";
        return false;
    }
    addWorldRules(m_world);
    m_game = std::make_unique<GameServer>(frameKey());
    m_game->setResponder([this](const Frame& request) { return m_world.answer(request); });
    m_game->setReplyDelay(switches.slowMs);
    m_game->setDropAfter(switches.dropAfter);
    m_game->setGarbledAnswers(switches.garbledAnswersTo, switches.garble);
    if (!m_game->start(switches.silent ? GameServer::Mode::Silent : GameServer::Mode::Answer, switches.gamePort)) {
        error = "the game server cannot listen on 127.0.0.1" + portText(switches.gamePort);
        return false;
    }
    if (!m_web.start(switches.webPort)) {
        error = "the web endpoints cannot listen on 127.0.0.1" + portText(switches.webPort);
        return false;
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_world.mutex());
        m_world.setWebBase(baseUrl());
    }
    m_platform = std::make_unique<PlatformService>(m_world);
    m_platform->install(m_web, "/tulm/");
    if (!m_stateDirectory.empty() && !PlatformAccountStore::load(*m_platform, m_stateDirectory, error)) return false;
    m_platform->setPaidListener([this](const PlatformOrder& order) {
        std::vector<Frame> frames;
        for (size_t connection : creditRecharge(m_world, order.userId, order.orderId, order.paidAmount, frames))
            for (const Frame& frame : frames) m_game->sendFrameTo(connection, frame);
    });
    PlatformService* platform = m_platform.get();
    return addWebEndpoints(
        m_web, m_world, m_game->port(),
        [platform](const std::string& accessToken) { return platform->userOfAccessToken(accessToken); }, error);
}

bool DemoWorldServer::stop(std::string* error) {
    m_web.stop();
    if (m_game) m_game->stop();
    if (!m_serving || m_stateDirectory.empty()) return true;
    m_serving = false;
    std::string problem;
    if (WorldStateStore::save(m_world, m_stateDirectory, problem) &&
        (!m_platform || PlatformAccountStore::save(*m_platform, m_stateDirectory, problem)))
        return true;
    if (error) *error = problem;
    return false;
}

bool DemoWorldServer::writePortFile(const std::string& path) const {
    Json::Value ports;
    ports["game_port"] = gamePort();
    ports["web_port"] = webPort();
    ports["base_url"] = baseUrl();
    std::ofstream file(path);
    file << Json::writeString(Json::StreamWriterBuilder(), ports) << "\n";
    return bool(file);
}

}  // namespace devserver
