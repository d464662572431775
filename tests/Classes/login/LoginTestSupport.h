#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/BackgroundWork.h"
#include "GameConfig.h"
#include "GameServerDirectory.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "LoginHandler.h"
#include "LoginReceivers.h"
#include "MessageDispatcher.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "SenderWrapper.h"
#include "base/net/NetManager.h"
#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCObject.h"
#include "devserver/World.h"
#include "testsupport/DevServerFixture.h"

namespace logintest {

// Notifications delivered, their payloads kept alive for the test.
struct Posted {
    int id;
    engine::CCObject* first;
    engine::CCObject* second;
};

struct Recorder : ObserverProtocol {
    std::vector<Posted> posted;
    void onNotification(NotificationMsg* message) override {
        if (message->first) message->first->retain();
        if (message->second) message->second->retain();
        posted.push_back({message->id, message->first, message->second});
    }
    const Posted* find(int id) const {
        for (const Posted& p : posted)
            if (p.id == id) return &p;
        return nullptr;
    }
    ~Recorder() {
        for (const Posted& p : posted) {
            if (p.first) p.first->release();
            if (p.second) p.second->release();
        }
    }
};

struct RecordingUi : ICommonUi {
    std::vector<std::string> tips;
    int loadingPageHidden = 0;
    void showErrorTips(int) override {}
    void showMessageTips(const std::string& text) override { tips.push_back(text); }
    void showConfirmDialog(const std::string&) override {}
    void hideLoadingPage() override { ++loadingPageHidden; }
    void setLevelUpPending(bool) override {}
    void showAwardScene(int, int, int) override {}
};

// What the login handler did to the pages and the platform.
struct Shown {
    std::vector<int> confirms;
    std::vector<uint32_t> networkBroken;
    int networkAlerts = 0;
    int roleCreations = 0;
    std::vector<std::pair<bool, std::string>> resourceChecks;
    bool networkUp = true;
};

// The demo world on 127.0.0.1 and the login handler pointed at it, with the dispatcher on the real
// network manager. The network is pumped by stepping the director's scheduler.
class LoginTest : public ::testing::Test {
protected:
    explicit LoginTest(const devserver::WorldSwitches& switches = devserver::WorldSwitches()) : m_server(switches) {}

    void SetUp() override {
        engine::CCPoolManager::sharedPoolManager()->push();
        ASSERT_TRUE(m_server.start()) << m_server.error();
        const std::string base = m_server.baseUrl();
        LoginServices services;
        services.serverListUrl = [base] { return base + "/api/get_serverlist.php"; };
        services.startupPageUrl = [base] { return base + "/platform_data/versions/index.php"; };
        services.versionCheckUrl = [base] { return base + "/interface/checkgameversion"; };
        services.resourceCheckUrl = [base] { return base + "/platform_data/check_update/index.php"; };
        services.userType = [] { return std::string("1"); };
        services.bundleVersion = [] { return std::string("1.0.0"); };
        services.bundleIdentifier = [] { return std::string("com.example.cardclient"); };
        services.isNetworkAvailable = [this] { return m_shown.networkUp; };
        services.showNetworkUnavailableAlert = [this] { ++m_shown.networkAlerts; };
        services.showConfirm = [this](int text) { m_shown.confirms.push_back(text); };
        services.showNetworkBroken = [this](uint32_t id) { m_shown.networkBroken.push_back(id); };
        services.startRoleCreation = [this] { ++m_shown.roleCreations; };
        services.onResourceCheckResult = [this](bool update, const std::string& url) {
            m_shown.resourceChecks.push_back({update, url});
        };
        handler()->setServices(services);
        handler()->setLoginDelegate(nullptr);
        handler()->stopKeepAlive();
        handler()->setSelectedRoleId(-1);
        GameServices::setUi(&m_ui);

        // No list loaded or asked for, as in a new process: a test before this one may have loaded
        // one, and a reply without servers leaves a loaded list as it was.
        GameConfig::getInstance()->reset();
        GameConfigServices config;
        config.getDefaultLoginUrl = [base] { return base + "/web"; };
        config.serverListLoaded = [] { NotificationManager::getInstance()->postNotification(kServerListLoaded); };
        GameConfig::getInstance()->setServices(config);

        MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
        dispatcher->setConnection(NetManager::getInstance());
        dispatcher->setServerDirectory(GameServerDirectory::getInstance());
        dispatcher->setFrameKey(m_server.frameKey());
        dispatcher->init();
        NetManager::getInstance()->startSocketThread();
        // Only the login's receivers: a client or a test before this one may have left others.
        dispatcher->forgetReceivers();
        ASSERT_TRUE(registerLoginReceivers(*dispatcher));
        dispatcher->setConnectionObserver(handler());
        NotificationManager::getInstance()->addObserver(&m_recorder);
        NotificationManager::getInstance()->update(0);
    }

    void TearDown() override {
        // The session (token, chosen role, keep-alive) goes with the test, as with a client's run.
        handler()->forgetSession();
        NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
        pump(5);
        NotificationManager::getInstance()->removeObserver(&m_recorder);
        NotificationManager::getInstance()->update(0);
        GameServices::setUi(nullptr);
        // The services point into this test: a connection's late event after it must not reach them.
        handler()->setServices(LoginServices());
        GameConfig::getInstance()->setServices(GameConfigServices());
        m_server.stop();
        engine::CCPoolManager::sharedPoolManager()->pop();
    }

    static LoginHandler* handler() { return LoginHandler::getInstance(); }

    // Steps the scheduler (network pump, deferred notifications, keep-alive) by dt a frame until
    // the condition holds.
    bool stepUntil(const std::function<bool()>& done, float dt = 1.0f / 30, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            step(dt);
        }
        return done();
    }
    // A frame, once the network threads and the server have done what is on its way.
    void step(float dt) {
        BackgroundWork::waitUntilSettled();
        engine::CCDirector::sharedDirector()->getScheduler()->update(dt);
        NotificationManager::getInstance()->update(0);
    }
    void pump(int frames) {
        for (int i = 0; i < frames; ++i) step(1.0f / 30);
    }

    // Loads the world's server list and points the token request at the chosen server.
    void loadServerList() {
        handler()->requestServerList(LoginHandler::kDefaultPlatformId);
        ASSERT_TRUE(stepUntil([this] { return m_recorder.find(kServerListLoaded) != nullptr; }));
        ServerCfgData* server = GameConfig::getInstance()->getServerCfgData(1);
        ASSERT_NE(server, nullptr);
        GameConfig::getInstance()->setDefaultServerId(1);
        handler()->setLoginUrl(server->login_url);
    }

    testsupport::DevServerFixture m_server;
    Recorder m_recorder;
    RecordingUi m_ui;
    Shown m_shown;
};

}  // namespace logintest
