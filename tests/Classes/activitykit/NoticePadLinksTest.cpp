// Where a notice's link leads: the notifications it posts for each kind, with the guide over or not.
#include "GameServices.h"
#include "IGuideSteps.h"
#include "NoticePadDialog.h"
#include "NotificationIds.h"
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

// A posted notification as text: its id, and ":" with its integer when it carries one.
std::string bare(int id) { return std::to_string(id); }
std::string with(int id, int value) { return bare(id) + ":" + std::to_string(value); }

std::vector<std::string> posted(const RecordingObserver& observer) {
    std::vector<std::string> out;
    for (const Posted& p : observer.posted) {
        auto* value = dynamic_cast<engine::CCInteger*>(p.first);
        out.push_back(value ? with(p.id, value->getValue()) : bare(p.id));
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
        {"1:4", true, {with(kStartWeakGuide, 11), with(kOpenActivityPage, 4)}},
        {"1:0", true, {with(kStartWeakGuide, 11), bare(kOpenActivityPage)}},
        {"1:2", true, {with(kStartWeakGuide, 13), with(kOpenActivityPage, 2)}},
        {"1:7", true, {with(kOpenActivityPage, 7)}},
        {"1:gifts", true, {with(kStartWeakGuide, 11), bare(kOpenActivityPage)}},
        {"1:4", false, {with(kOpenActivityPage, 4)}},
        {"2:0", true, {bare(kOpenSalesPage)}},
        {"2:anything", false, {bare(kOpenSalesPage)}},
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
