// The resource updater's texts and its answers to the assets updater, without a network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "AssetsUpdater.h"
#include "QorvLanguage.h"
#include "ObserverProtocol.h"
#include "ResourceUpdater.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "testsupport/DemoBundle.h"

namespace {

TEST(ResourceUpdaterTest, SizeTextPicksItsUnitAtTheBoundaries) {
    const struct {
        unsigned bytes;
        const char* text;
    } cases[] = {{0, "0B"},           {1024, "1024B"},    {1025, "1.00KB"}, {1048576, "1024.00KB"},
                 {1048577, "1.00MB"}, {5242880, "5.00MB"}};
    for (const auto& c : cases) EXPECT_EQ(ResourceUpdater::sizeText(c.bytes), c.text) << c.bytes;
}

TEST(ResourceUpdaterTest, ProgressTextShowsTheAmountByTheTotalAndTheSpeedByItself) {
    const struct {
        unsigned done, total;
        double speed;
        const char* text;
    } cases[] = {{3145728, 5242880, 1536, "3.00/5.00MB 1.50KB/s"},
                 {512, 1024, 1024, "512/1024B 1024.00Byte/s"},
                 {1024, 2048, 1025, "1.00/2.00KB 1.00KB/s"},
                 {0, 1048577, 1048577, "0.00/1.00MB 1.00MB/s"},
                 {10, 10, 0, "10/10B 0.00Byte/s"}};
    for (const auto& c : cases) EXPECT_EQ(ResourceUpdater::progressText(c.done, c.total, c.speed), c.text) << c.text;
}

// Collects the check's answers.
struct AnswerRecorder : ObserverProtocol {
    std::vector<std::string> answers;
    void onNotification(NotificationMsg* message) override {
        if (message->id != kResourceCheckAnswered) return;
        std::string answer;
        if (auto* flag = dynamic_cast<engine::CCBool*>(message->first)) answer = flag->getValue() ? "true" : "false";
        if (auto* count = dynamic_cast<engine::CCInteger*>(message->second))
            answer += " " + std::to_string(count->getValue());
        answers.push_back(answer);
    }
};

class ResourceUpdaterAnswerTest : public ::testing::Test {
protected:
    void SetUp() override {
        useDemoBundle();
        NotificationManager::getInstance()->addObserver(&recorder);
        ResourceUpdaterServices services;
        services.showAlert = [this](const std::string&, const std::string& message, const std::string&,
                                    engine::CCObject* target, engine::SEL_CallFunc callback) {
            alerts.push_back(message);
            alertTarget = target;
            alertCallback = callback;
        };
        services.showChoice = [this](const std::string&, const std::string& message, const std::string& cancel,
                                     const std::string& other, engine::CCObject* target, engine::SEL_CallFunc quit,
                                     engine::SEL_CallFunc retry) {
            alerts.push_back(message);
            buttons = {cancel, other};
            alertTarget = target;
            alertCallback = retry;
            quitCallback = quit;
        };
        ResourceUpdater::getInstance()->setServices(services);
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&recorder);
        ResourceUpdater::getInstance()->setServices(ResourceUpdaterServices());
    }

    AnswerRecorder recorder;
    std::vector<std::string> alerts;
    engine::CCObject* alertTarget = nullptr;
    engine::SEL_CallFunc alertCallback = nullptr;
    engine::SEL_CallFunc quitCallback = nullptr;
    std::vector<std::string> buttons;
};

TEST_F(ResourceUpdaterAnswerTest, ANewVersionIsAnnouncedAndConfirmedWithItsSize) {
    ResourceUpdater* updater = ResourceUpdater::getInstance();
    updater->onNewVersion(3, 2048);
    EXPECT_EQ(recorder.answers, std::vector<std::string>{"true 3"});
    EXPECT_EQ(updater->getFileCount(), 3);
    EXPECT_EQ(updater->getTotalBytes(), 2048u);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("2.00KB"), std::string::npos) << alerts[0];
    EXPECT_EQ(alertTarget, updater);
    EXPECT_EQ(alertCallback, callfunc_selector(ResourceUpdater::onConfirmUpdate));
}

TEST_F(ResourceUpdaterAnswerTest, NoUpdateAnswersFalseAndReportsWithoutAPageChangeNothing) {
    ResourceUpdater* updater = ResourceUpdater::getInstance();
    updater->onResourceCheckResult(0, "");
    EXPECT_EQ(recorder.answers, std::vector<std::string>{"false"});
    updater->onUpdateProgress(40);
    updater->onDownloadProgress(1, 2, 3);
    updater->onUnzipProgress("a.zip", 50, "/tmp/a.zip");
    EXPECT_EQ(updater->getPage(), nullptr);
    EXPECT_TRUE(alerts.empty());
}

// The failure alert tells the cause, never the code, and offers to try again or to quit.
TEST_F(ResourceUpdaterAnswerTest, AFailedUpdateTellsItsCauseAndOffersRetryOrQuit) {
    const struct {
        int code;
        unsigned text;
    } cases[] = {{AssetsUpdater::kCannotWrite, 43079},      {AssetsUpdater::kDownloadFailed, 43074},
                 {AssetsUpdater::kNoSpace, 920595},         {AssetsUpdater::kUnreachable, 43077},
                 {AssetsUpdater::kTooLarge, 920594},        {AssetsUpdater::kCannotUnpack, 920592},
                 {AssetsUpdater::kArchiveTooLarge, 920593}, {AssetsUpdater::kUntrustedHost, 920596}};
    ResourceUpdater* updater = ResourceUpdater::getInstance();
    QorvLanguage* language = QorvLanguage::getInstance();
    for (const auto& c : cases) {
        alerts.clear();
        updater->onUpdateError(c.code);
        ASSERT_EQ(alerts.size(), 1u) << c.code;
        ASSERT_FALSE(language->getText(c.text).empty()) << c.text;
        EXPECT_EQ(alerts[0], language->getText(c.text)) << c.code;
        EXPECT_EQ(buttons, (std::vector<std::string>{language->getText(43080), language->getText(10018)}));
        EXPECT_EQ(alertCallback, callfunc_selector(ResourceUpdater::onRetryUpdate));
        EXPECT_EQ(quitCallback, callfunc_selector(ResourceUpdater::onQuitUpdate));
        EXPECT_EQ(updater->getPage(), nullptr);
    }
}

TEST(ResourceUpdaterTest, EachFailureInARowWaitsTwiceAsLongUpToAMinute) {
    const std::vector<int> expected = {2, 2, 4, 8, 16, 32, 60, 60};
    for (int failures = 0; failures < static_cast<int>(expected.size()); ++failures)
        EXPECT_EQ(ResourceUpdater::retryDelay(failures), expected[failures]) << failures;
}

}  // namespace
