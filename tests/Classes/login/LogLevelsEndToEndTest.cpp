// What the log tells at each level, read from the client started in-process: against web endpoints
// that refuse every connection, over a login with the demo account, and over a login the game
// server refuses. The default level tells each failed request and refused login with its cause,
// info adds the game's road (each web request, the connection, the login, each scene entered) and
// debug the tracing, in words.
#include <gtest/gtest.h>

#include "Foundation/Log.h"
#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "PlatformHandlerVantro.h"
#include "SimpleAudioEngine.h"
#include "base/net/NetManager.h"
#include "brel.pb.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/ProcessStateFixture.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

using testsupport::UIDriver;

const LogLevel kLevels[] = {LogLevel::Error, LogLevel::Warning, LogLevel::Notice, LogLevel::Info, LogLevel::Debug};
const char* const kLevelWords[] = {"error: ", "warning: ", "notice: ", "info: ", "debug: "};

// The log's lines at a level while it lives, from a file of its own.
class CapturedLog {
public:
    explicit CapturedLog(LogLevel level) : m_saved(Log::level()) {
        Log::setLevel(level);
        Log::setFile(m_directory.file("log.txt"));
    }
    ~CapturedLog() {
        Log::setFile("");
        Log::setLevel(m_saved);
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::string text() const {
        std::ifstream in(m_directory.file("log.txt"));
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

private:
    TempDirectory m_directory;
    LogLevel m_saved;
};

bool has(const std::string& log, const std::string& text) { return log.find(text) != std::string::npos; }

// No line of a level above the log's, and at debug no tracing that is not words: no rulers of
// "=====" or "-----", no message that is a bare number.
void expectOnlyItsLevels(const std::string& log, LogLevel level) {
    for (size_t more = size_t(level) + 1; more < std::size(kLevelWords); ++more)
        EXPECT_FALSE(has(log, kLevelWords[more])) << "a " << kLevelWords[more] << "line\n" << log;
    EXPECT_FALSE(std::regex_search(log, std::regex("===|---|!!!"))) << log;
    EXPECT_FALSE(std::regex_search(log, std::regex("(info|debug): (Engine: )?-?[0-9]+\n"))) << log;
}

class LogLevelsEndToEndTest : public ::testing::Test {
protected:
    void TearDown() override { stopClient(); }
    // The client goes, and what its run left in the process, as between two tests.
    void stopClient() {
        LoginHandler::getInstance()->stopKeepAlive();
        NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId());
        driver.stop();
        audio::SimpleAudioEngine::end();
        testsupport::resetProcessState();
    }
    TempDirectory home;
    UIDriver driver;
};

TEST_F(LogLevelsEndToEndTest, ARefusedWebEndpointIsToldWithItsCauseFromTheDefaultLevelOn) {
    testsupport::DevServerFixture world;
    for (LogLevel level : kLevels) {
        SCOPED_TRACE(kLevelWords[int(level)]);
        std::string log;
        {
            CapturedLog captured(level);
            ClientOptions options = world.clientOptions(home.file("home"));
            options.webBase = "http://127.0.0.1:9";
            ASSERT_TRUE(driver.start(options)) << driver.lastError();
            ASSERT_TRUE(driver.stepUntil([&] { return driver.visibleAlert() != nullptr; }, "the network error"))
                << driver.lastError();
            EXPECT_NE(driver.findNativeView("Network error"), nullptr);
            stopClient();
            log = captured.text();
        }
        expectOnlyItsLevels(log, level);
        const bool told = level >= LogLevel::Notice;
        EXPECT_EQ(has(log, "notice: cannot reach http://127.0.0.1:9/3975/interface/checkgameversion: "), told) << log;
        EXPECT_EQ(has(log, "Couldn't connect to server"), told) << log;
        EXPECT_EQ(has(log, "info: asking http://127.0.0.1:9/3975/interface/checkgameversion (check_update)"),
                  level >= LogLevel::Info)
            << log;
        EXPECT_EQ(has(log, "debug: "), level == LogLevel::Debug) << log;
    }
}

TEST_F(LogLevelsEndToEndTest, ALoginIsTheGamesRoadAtInfoAndQuietAtTheDefaultLevel) {
    for (LogLevel level : {LogLevel::Notice, LogLevel::Info, LogLevel::Debug}) {
        SCOPED_TRACE(kLevelWords[int(level)]);
        testsupport::DevServerFixture world;
        ASSERT_TRUE(world.start()) << world.error();
        std::string log;
        {
            CapturedLog captured(level);
            ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
            PlatformHandlerVantro::saveAccount(testsupport::DevServerFixture::demoUuid(), "demo@cardgame.local",
                                               testsupport::DevServerFixture::demoPassword());
            ASSERT_TRUE(testsupport::awaitLoginPage(driver) && testsupport::tapEnter(driver) &&
                        testsupport::awaitHomePage(driver))
                << driver.lastError();
            stopClient();
            log = captured.text();
        }
        world.stop();
        expectOnlyItsLevels(log, level);
        EXPECT_FALSE(has(log, "cannot reach")) << log;
        const bool road = level >= LogLevel::Info;
        for (const std::string& step :
             {"info: asking " + world.baseUrl() + "/3975/interface/checkgameversion (check_update)",
              std::string("/api/get_serverlist.php ("), std::string("info: connected to the game server at 127.0.0.1:"),
              std::string("info: logged in to the game server"), std::string("info: entering the homepage scene")})
            EXPECT_EQ(has(log, step), road) << step << "\n" << log;
    }
}

TEST_F(LogLevelsEndToEndTest, ARefusedLoginIsToldAtTheDefaultLevel) {
    devserver::WorldSwitches maintenance;
    maintenance.loginResult = brel::RET_UNDER_MAINTENANCE;
    testsupport::DevServerFixture world(maintenance);
    ASSERT_TRUE(world.start()) << world.error();
    std::string log;
    {
        CapturedLog captured(LogLevel::Notice);
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        PlatformHandlerVantro::saveAccount(testsupport::DevServerFixture::demoUuid(), "demo@cardgame.local",
                                           testsupport::DevServerFixture::demoPassword());
        ASSERT_TRUE(testsupport::awaitLoginPage(driver) && testsupport::tapEnter(driver)) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return has(captured.text(), "refused the login"); }, "the refusal"))
            << driver.lastError();
        stopClient();
        log = captured.text();
    }
    world.stop();
    expectOnlyItsLevels(log, LogLevel::Notice);
    EXPECT_TRUE(has(log, "notice: the game server refused the login (result " +
                             std::to_string(int(brel::RET_UNDER_MAINTENANCE)) + ")"))
        << log;
}

}  // namespace
