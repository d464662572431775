// Where a notice's link leads: the notifications it posts for each kind, with the guide over or not.
#include "GameServices.h"
#include "IGuideSteps.h"
#include "NoticePadDialog.h"
#include "NotificationManager.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gamestate_test {
namespace {

struct FakeGuide : IGuideSteps {
    bool finished = true;
    void initWithGuideId(int) override {}
    void setWeakGuideGroups(const std::string&) override {}
    int getCurrentGuideId() const override { return -1; }
    bool isFinished() const override { return finished; }
    void setGuideAward(const GuideAwardInfo&) override {}
};

// "1378:11" for a notification with an integer, "1119" for one without.
std::vector<std::string> posted(const RecordingObserver& observer) {
    std::vector<std::string> out;
    for (const Posted& p : observer.posted) {
        std::string text = std::to_string(p.id);
        if (auto* value = dynamic_cast<engine::CCInteger*>(p.first)) text += ":" + std::to_string(value->getValue());
        out.push_back(text);
    }
    return out;
}

TEST(NoticePadLinksTest, EachLinkKindPostsItsNotifications) {
    FakeGuide guide;
    GameServices::setGuide(&guide);
    RecordingObserver observer;
    NotificationManager::getInstance()->addObserver(&observer);
    NotificationManager::getInstance()->update(0);
    const struct {
        const char* link;
        bool guideOver;
        std::vector<std::string> notifications;
    } cases[] = {
        {"1:4", true, {"1378:11", "1119:4"}},
        {"1:0", true, {"1378:11", "1119"}},
        {"1:2", true, {"1378:13", "1119:2"}},
        {"1:7", true, {"1119:7"}},
        {"1:gifts", true, {"1378:11", "1119"}},
        {"1:4", false, {"1119:4"}},
        {"2:0", true, {"1109"}},
        {"2:anything", false, {"1109"}},
        {"2", true, {}},
        {"3:1", true, {}},
        {"http://example.com/1:4", true, {}},
    };
    for (const auto& c : cases) {
        guide.finished = c.guideOver;
        observer.clear();
        NoticePadDialog::followLink(c.link);
        EXPECT_EQ(c.notifications, posted(observer)) << c.link << (c.guideOver ? " guide over" : " in the guide");
    }
    NotificationManager::getInstance()->removeObserver(&observer);
    NotificationManager::getInstance()->update(0);
    GameServices::setGuide(nullptr);
}

}  // namespace
}  // namespace gamestate_test
