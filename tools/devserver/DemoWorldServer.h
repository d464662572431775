#pragma once

#include "devserver/GameServer.h"
#include "devserver/PlatformRules.h"
#include "devserver/World.h"
#include "devserver/http_server.h"

#include <cstdint>
#include <string>

namespace devserver {

// The demo world on 127.0.0.1: its game server and its web endpoints, each on a free port.
class DemoWorldServer {
public:
    DemoWorldServer();
    ~DemoWorldServer();
    DemoWorldServer(const DemoWorldServer&) = delete;
    DemoWorldServer& operator=(const DemoWorldServer&) = delete;

    // The folder the players' state is kept in between runs (WorldStateStore): read at the start,
    // written at the stop. Without one the state lasts as long as the run.
    void keepStateIn(const std::string& directory) { m_stateDirectory = directory; }
    // Loads the world from its directory and starts serving it; false with the reason.
    bool start(const std::string& worldDirectory, const WorldSwitches& switches, std::string& error);
    // Stops serving; the state is kept in its folder, false (with the reason) when it cannot be.
    bool stop(std::string* error = nullptr);

    uint16_t gamePort() const { return m_game ? m_game->port() : 0; }
    int webPort() const { return m_web.port(); }
    // "http://127.0.0.1:PORT": the base of every web endpoint.
    std::string baseUrl() const { return m_web.url(""); }
    // The frame key the game server enciphers with (the client must use the same).
    std::string frameKey() const;

    World& world() { return m_world; }
    GameServer& game() { return *m_game; }
    HttpServer& web() { return m_web; }
    // The publishing platform's web service, under baseUrl() + "/tulm/".
    PlatformService& platform() { return *m_platform; }
    std::string platformBaseUrl() const { return m_web.url("/tulm/"); }

    // The ports and the base URL as JSON, for scripts that start the server in the background.
    bool writePortFile(const std::string& path) const;

private:
    World m_world;
    std::string m_stateDirectory;
    bool m_serving = false;
    std::unique_ptr<GameServer> m_game;
    HttpServer m_web;
    std::unique_ptr<PlatformService> m_platform;
};

}  // namespace devserver
