#pragma once

#include "Foundation/NSBundle.h"
#include "Foundation/NSClock.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSRunLoop.h"
#include "Network/HTTPRequestService.h"
#include "Security/SecKeychain.h"
#include "TulmCommonApi.h"
#include "TulmSdkImp.h"
#include "devserver/DemoWorldServer.h"
#include "devserver/SourceDirectories.h"
#include "testsupport/SettledRounds.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace tulmtest {

// What one SDK call handed back.
struct Outcome {
    std::optional<std::optional<std::string>> success;
    std::optional<int> failed;
    bool done() const { return success || failed; }
    TulmSuccessBlock onSuccess() {
        return [this](const std::optional<std::string>& value) { success = value; };
    }
    TulmFailedBlock onFailed() {
        return [this](int code) { failed = code; };
    }
};

// A fresh sandbox home and app bundle, the demo world's platform service, the application's
// private key provisioned into the keychain as an installation would, and the main run loop on a
// manual clock that only the test moves.
class SdkTest : public ::testing::Test {
protected:
    // How far the clock moves between two looks at a condition.
    static constexpr double kStep = 0.05;

    void SetUp() override {
        NSRunLoop::mainRunLoop().setClock(&m_clock);
        std::string error;
        ASSERT_TRUE(m_server.start(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        NSSetHomeDirectory(m_dir.file("home"));
        writeBundleConfiguration(false);
        NSBundle::setMainBundlePath(m_dir.file("bundle"));
        provisionPrivateKey(m_server.platform().app().privateKey);
        TulmCommonApi::sharedInstance()->setBaseUrl(m_server.platformBaseUrl());
        TulmSdkImp::sharedInstance()->setClock(nullptr);
    }
    // Replies still in flight come in before the next test.
    void TearDown() override {
        m_server.stop();
        runUntil([] { return HTTPRequestService::shared().pendingCount() == 0; });
        NSRunLoop::mainRunLoop().setClock(nullptr);
    }

    // Runs the loop until the condition holds, for at most this much clock time and never beyond it.
    // A request in flight holds the clock until it is answered, so a reply comes in at the time
    // it was asked for whatever the machine's speed; one whose answer the server holds back on
    // purpose (a silent server) is told apart at once, and the clock runs on without it.
    bool runFor(double seconds, const std::function<bool()>& condition) {
        const double until = m_clock.now() + seconds;
        while (!condition() && m_clock.now() < until) {
            awaitNetwork();
            NSRunLoop::mainRunLoop().runUntilDate(std::min(until, m_clock.now() + kStep));
        }
        return condition();
    }
    void runFor(double seconds) {
        runFor(seconds, [] { return false; });
    }
    bool runUntil(const std::function<bool()>& condition, double seconds = 30) { return runFor(seconds, condition); }
    // Lets the requests in flight be answered before the clock moves, however slowly the server's
    // thread runs; an answer the server holds back is not waited for.
    void awaitNetwork() { BackgroundWork::waitUntilSettled(testsupport::kHangGuardSeconds); }

    void writeBundleConfiguration(bool withPrivateKey) {
        const devserver::PlatformApp app = m_server.platform().app();
        NSPropertyList plist = NSPropertyList::dictionary();
        plist.setObjectForKey("TULM_APPID", NSPropertyList::string(app.appId));
        plist.setObjectForKey("TULM_APPKEY", NSPropertyList::string(app.appKey));
        plist.setObjectForKey("TULM_CHANNEL", NSPropertyList::string(app.channel));
        if (withPrivateKey) plist.setObjectForKey("TULM_APPPRIVATEKEY", NSPropertyList::string(app.privateKey));
        m_dir.write("bundle/tulm.plist", NSPropertyListSerialization::dataWithPropertyList(plist));
    }
    void removeBundleConfiguration() { std::remove(m_dir.file("bundle/tulm.plist").c_str()); }
    void provisionPrivateKey(const std::string& key) {
        SecKeychain::standard().setString(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount, key);
    }
    std::string documents(const std::string& name) const { return m_dir.file("home/Documents/" + name); }
    NSPropertyList readDocument(const std::string& name) const {
        return NSPropertyListSerialization::propertyListWithContentsOfFile(documents(name));
    }
    size_t received(const std::string& path) { return m_server.platform().received(path).size(); }
    devserver::PlatformService::Query lastReceived(const std::string& path) {
        auto all = m_server.platform().received(path);
        return all.empty() ? devserver::PlatformService::Query() : all.back();
    }

    Outcome initSdk() {
        Outcome outcome;
        TulmSdkImp::sharedInstance()->init(false, outcome.onSuccess(), outcome.onFailed());
        runUntil([&] { return outcome.done(); });
        return outcome;
    }

    // An address where nothing listens.
    static std::string deadBaseUrl() {
        devserver::HttpServer gone;
        gone.start();
        const std::string url = gone.url("/tulm/");
        gone.stop();
        return url;
    }

    NSManualClock m_clock{1000};
    TempDirectory m_dir;
    devserver::DemoWorldServer m_server;
};

}  // namespace tulmtest
