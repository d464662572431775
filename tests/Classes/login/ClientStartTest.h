#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Foundation/NSUserDefaults.h"
#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "SimpleAudioEngine.h"
#include "base/net/NetManager.h"
#include "platform/ios/CCUserDefault.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

namespace logintest {

// The fixture of the tests that walk the client from its start-up: the demo world started and the
// client started against it with a fresh home; after the test the login's connection closed, the
// client and the world stopped and the stores the client wrote forgotten.
class ClientStartTest : public ::testing::Test {
protected:
    explicit ClientStartTest(const devserver::WorldSwitches& switches = devserver::WorldSwitches()) : world(switches) {}

    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
    }
    void TearDown() override {
        LoginHandler::getInstance()->stopKeepAlive();
        NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
        driver.stop();
        world.stop();
        // The music a scene started goes now, while the audio session it plays in still exists.
        audio::SimpleAudioEngine::end();
        engine::CCUserDefault::purgeSharedUserDefault();
        NSUserDefaults::resetStandardUserDefaults();
    }

    // A file of this name in the screenshots directory beside the test, created when missing.
    static std::string screenshot(const std::string& name) {
        const std::string dir = (std::filesystem::current_path() / "screenshots").string();
        std::filesystem::create_directories(dir);
        return dir + "/" + name;
    }

    TempDirectory home;
    testsupport::DevServerFixture world;
    testsupport::UIDriver driver;
};

}  // namespace logintest
