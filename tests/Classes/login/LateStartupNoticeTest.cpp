// The start-up notice's reply comes after the login page is up: its alert then stands over the page
// a moment later and takes the next touch. The player's road answers it and the first tap on the
// account row opens the account page, whether the reply was only slow or a frame's wait for the
// workers gave up on it (as on a loaded machine, where the reply then comes at any later frame).
#include <gtest/gtest.h>

#include <json/json.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "Foundation/BackgroundWork.h"
#include "GameConfig.h"
#include "LoadingScene.h"
#include "LoginPage.h"
#include "SceneManager.h"
#include "SimpleAudioEngine.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

namespace {

const char kNoticePath[] = "/platform_data/versions/index.php";

// Holds the world's notice until the test lets it go; meanwhile the answer counts as held on
// purpose, so the frames do not wait for it.
class NoticeGate {
public:
    explicit NoticeGate(const Json::Value& notice) {
        Json::Value answer;
        answer["code"] = 0;
        answer["data"] = notice;
        m_body = Json::writeString(Json::StreamWriterBuilder(), answer);
    }
    devserver::HttpRoute answer() {
        BackgroundWork::webAnswerHeld();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_open; });
        BackgroundWork::webAnswerReleased();
        m_released = true;
        m_changed.notify_all();
        return devserver::HttpRoute{200, m_body};
    }
    // Returns once the answer is on its way again, so that the frames' wait for the workers sees it.
    void open() {
        letGo();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_released; });
    }
    void letGo() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    std::string m_body;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    bool m_released = false;
};

struct Lateness {
    const char* name;
    bool waitGivenUp;  // the frames' wait for the workers gives the reply up once it is let go
};

class LateStartupNoticeTest : public ::testing::TestWithParam<Lateness> {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.start()) << world.error();
        gate = std::make_unique<NoticeGate>(world.world().settings()["startup_notice"]);
        world.server().web().handle(kNoticePath,
                                    [this](const devserver::HttpServer::Query&) { return gate->answer(); });
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
    }
    void TearDown() override {
        if (gate) gate->letGo();
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    LoginPage* loginPage() {
        engine::CCScene* running = driver.runningScene();
        auto* scene =
            running ? dynamic_cast<LoadingScene*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
        return scene ? dynamic_cast<LoginPage*>(scene->getLoginPage()) : nullptr;
    }

    TempDirectory home;
    testsupport::DevServerFixture world;
    testsupport::UIDriver driver;
    std::unique_ptr<NoticeGate> gate;
};

TEST_P(LateStartupNoticeTest, TheNoticeAfterThePageIsAnsweredAndTheFirstTapOpensTheAccountPage) {
    ASSERT_TRUE(driver.stepUntil([&] { return loginPage() && GameConfig::getInstance()->isServerListLoaded(); },
                                 "the login page", 12000))
        << driver.lastError();
    ASSERT_TRUE(driver.step(2)) << driver.lastError();
    ASSERT_EQ(driver.visibleAlert(), nullptr) << "the notice is held back";
    ASSERT_EQ(world.server().web().hits(kNoticePath), 1);

    gate->open();
    if (GetParam().waitGivenUp) BackgroundWork::waitUntilSettled(0.0);
    LoginPage* page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    const int lostBefore = testsupport::lostAccountRowTaps();
    ASSERT_TRUE(testsupport::logInOnAccountPage(driver, page, "demo@cardgame.local",
                                                testsupport::DevServerFixture::demoPassword()))
        << driver.lastError();
    EXPECT_EQ(testsupport::lostAccountRowTaps(), lostBefore) << "the first tap on the account row opened nothing";
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_EQ(page->getAccountName(), "demo@cardgame.local");
}

INSTANTIATE_TEST_SUITE_P(Replies, LateStartupNoticeTest,
                         ::testing::Values(Lateness{"slow", false}, Lateness{"waitGivenUp", true}),
                         [](const ::testing::TestParamInfo<Lateness>& info) { return std::string(info.param.name); });

}  // namespace
