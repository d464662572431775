#pragma once

#include "ClientOptions.h"
#include "devserver/DemoWorldServer.h"

#include <string>

namespace testsupport {

// The demo world of world/ on 127.0.0.1, started by a test and always stopped with it, and the
// client options that point the client at it.
class DevServerFixture {
public:
    explicit DevServerFixture(const devserver::WorldSwitches& switches = devserver::WorldSwitches());
    ~DevServerFixture();

    // False with the reason in error().
    bool start();
    void stop();
    const std::string& error() const { return m_error; }

    devserver::DemoWorldServer& server() { return m_server; }
    devserver::World& world() { return m_server.world(); }
    std::string frameKey() const { return m_server.frameKey(); }
    std::string baseUrl() const { return m_server.baseUrl(); }

    // The demo bundle of the build, the given home and the world's web endpoints.
    ClientOptions clientOptions(const std::string& home) const;

    // The demo account of world/world.json.
    static const char* demoUuid() { return "8F3A2C10-5B7D-4E21-9C64-0D1E2F3A4B5C"; }
    static const char* demoPassword() { return "demo-pass"; }
    // The veteran account of world/world.json: the demo hero at level 50 with every function open.
    static const char* veteranUuid() { return "2D7E9B44-1C6A-4F83-B0D5-7A8C9E1F2B3D"; }
    static const char* veteranEmail() { return "veteran@cardgame.local"; }
    // Short enough to be typed into the account page, whose password box takes 10 characters.
    static const char* veteranPassword() { return "veteran-45"; }
    // The elder account of world/world.json: the demo hero at level 60, without a clan.
    static const char* elderEmail() { return "elder@cardgame.local"; }
    static const char* elderPassword() { return "elder-60"; }

private:
    devserver::WorldSwitches m_switches;
    devserver::DemoWorldServer m_server;
    std::string m_error;
};

}  // namespace testsupport
