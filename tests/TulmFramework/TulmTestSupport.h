#pragma once

#include "Foundation/NSBundle.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSRunLoop.h"
#include "Security/SecKeychain.h"
#include "TulmCommonApi.h"
#include "TulmSdkImp.h"
#include "devserver/DemoWorldServer.h"
#include "devserver/SourceDirectories.h"
#include "testsupport/TempDirectory.h"

#include <gtest/gtest.h>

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

// Turns the main run loop until the condition holds; each pass waits for the request service.
inline bool runUntil(const std::function<bool()>& condition, int passes = 3000) {
    for (int i = 0; i < passes && !condition(); ++i) NSRunLoop::mainRunLoop().runOnce();
    return condition();
}

// A fresh sandbox home and app bundle, the demo world's platform service, and the application's
// private key provisioned into the keychain as an installation would.
class SdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(m_server.start(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        NSSetHomeDirectory(m_dir.file("home"));
        writeBundleConfiguration(false);
        NSBundle::setMainBundlePath(m_dir.file("bundle"));
        provisionPrivateKey(m_server.platform().app().privateKey);
        TulmCommonApi::sharedInstance()->setBaseUrl(m_server.platformBaseUrl());
        TulmSdkImp::sharedInstance()->setClock(nullptr);
    }
    void TearDown() override { m_server.stop(); }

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

    TempDirectory m_dir;
    devserver::DemoWorldServer m_server;
};

}  // namespace tulmtest
