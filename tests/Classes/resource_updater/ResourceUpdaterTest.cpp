// The resource updater's texts and its answers to the assets updater, without a network.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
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

TEST_F(ResourceUpdaterAnswerTest, AFailedUpdateOffersTheRetryWithoutItsCode) {
    ResourceUpdater* updater = ResourceUpdater::getInstance();
    updater->onUpdateError(2);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].find('2'), std::string::npos) << "the code is not shown: " << alerts[0];
    EXPECT_EQ(alertCallback, callfunc_selector(ResourceUpdater::onConfirmUpdate));
    EXPECT_EQ(updater->getPage(), nullptr);
}

}  // namespace
