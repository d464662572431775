#include "SenderWrapper.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/BackgroundWork.h"
#include "MessageDispatcher.h"
#include "base/net/NetManager.h"
#include "brel.pb.h"
#include "devserver/GameServer.h"

namespace {

const char* kKey = "{8E2B4D61-0A9C-4F37-B5E1-7C3D9A2F6B04}";
const uint32_t kServerId = 33;

struct LocalServer : IGameServerDirectory {
    uint16_t port = 0;
    uint32_t getDefaultServerId() override { return kServerId; }
    int getServerHostPort(uint32_t id, std::string& host, uint16_t& out) override {
        if (id != kServerId) return 0;
        host = "127.0.0.1";
        out = port;
        return 1;
    }
};

// Stands where the login handler goes: sends the login once connected, keeps what comes back.
std::string g_loginBody;

void recvLogin(const char* body, int length) { g_loginBody.assign(body, length); }

struct LoginSide : IConnectionObserver {
    bool connected = false;
    int loginResult = -1;
    void onConnected() override {
        connected = true;
        loginResult = SenderWrapper::getInstance()->sendLogin("token-xyz", true, "vesk_ios", "1.0.3", "device-1");
    }
    void onConnectFailed(uint32_t) override {}
    void onDisconnected(uint32_t) override {}
};

TEST(LoginRoadTest, LoginGoesOutAndItsReplyComesBackThroughThePump) {
    devserver::GameServer server(kKey);
    brel::S2C_Login reply;
    reply.set_ret(0);
    reply.set_is_normal(true);
    reply.add_role_id(501);
    server.addReply(brel::ID_C2S_Login, {brel::ID_S2C_Login, 0, 1, reply.SerializeAsString()});
    ASSERT_TRUE(server.start());

    LocalServer servers;
    servers.port = server.port();
    LoginSide login;
    auto* network = new NetManager();
    network->init(MessageDispatcher::getInstance(), false);
    network->startSocketThread();
    MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
    dispatcher->setConnection(network);
    dispatcher->setServerDirectory(&servers);
    dispatcher->setConnectionObserver(&login);
    ASSERT_TRUE(dispatcher->registerReceiver(brel::ID_S2C_Login, &recvLogin));
    dispatcher->setFrameKey(kKey);
    ASSERT_TRUE(dispatcher->connectToDefaultServer());

    // Frames stepped once the connection and the server brought what they have on their way, up to
    // a bound far beyond the login's few exchanges.
    for (int frame = 0; frame < 3000 && g_loginBody.empty(); ++frame) {
        BackgroundWork::waitUntilSettled();
        engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f / 30);
    }

    EXPECT_TRUE(login.connected);
    EXPECT_EQ(login.loginResult, 1);
    ASSERT_EQ(server.received().size(), 1u);
    const devserver::Frame sent = server.received()[0];
    EXPECT_EQ(sent.command, static_cast<uint32_t>(brel::ID_C2S_Login));
    EXPECT_EQ(sent.word2, 0u);
    EXPECT_EQ(sent.word3, 1u);
    EXPECT_GT(sent.length, 16u);
    brel::C2S_Login request;
    ASSERT_TRUE(request.ParseFromString(sent.body));
    EXPECT_EQ(request.token(), "token-xyz");
    EXPECT_TRUE(request.is_normal());
    EXPECT_EQ(request.sp(), "vesk_ios");
    EXPECT_EQ(request.version(), "1.0.3");
    EXPECT_EQ(request.server_id(), kServerId);
    EXPECT_EQ(request.mac(), "device-1");
    EXPECT_FALSE(request.has_ip());

    brel::S2C_Login got;
    ASSERT_TRUE(got.ParseFromString(g_loginBody));
    EXPECT_EQ(got.ShortDebugString(), reply.ShortDebugString());

    dispatcher->setConnectionObserver(nullptr);
    dispatcher->setConnection(nullptr);
    server.stop();
    network->release();
}

}  // namespace
