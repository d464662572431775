// An observer's handler table bound to the hub: made, it hears each id of its table and no other;
// stopped or gone, nothing.
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationSubscription.h"
#include "cocoa/CCInteger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

std::vector<std::string> g_heard;

class Hearer {
public:
    explicit Hearer(SubscriptionStart start = SubscriptionStart::kNow)
        : m_notifications(
              *this,
              {on<kRoleChanged>([](Hearer&) { g_heard.push_back("role"); }), on<kOpenCopyPage>(&Hearer::copyOpened)},
              start) {}

    void copyOpened(CCInteger* chapter) { g_heard.push_back("copy " + std::to_string(chapter->getValue())); }

    NotificationSubscription<Hearer> m_notifications;
};

// Hears the other ids with a handler that says who heard.
class Neighbour {
public:
    Neighbour() : m_notifications(*this, {on<kInSept>([](Neighbour&) { g_heard.push_back("neighbour"); })}) {}

    NotificationSubscription<Neighbour> m_notifications;
};

void post(int id, CCObject* first = nullptr) {
    NotificationManager::getInstance()->postNotification(id, nullptr, first);
}

void postAll() {
    post(kRoleChanged);
    post(kOpenCopyPage, CCInteger::create(3));
    post(kInSept);
}

class NotificationSubscriptionTest : public ::testing::Test {
protected:
    void SetUp() override { g_heard.clear(); }
};

TEST_F(NotificationSubscriptionTest, MadeItHearsTheTablesIdsAndGoneNothing) {
    auto hearer = std::make_unique<Hearer>();
    postAll();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"role", "copy 3"}));
    g_heard.clear();
    hearer.reset();
    // A post after the owner went would reach freed memory if the subscription stayed.
    postAll();
    EXPECT_TRUE(g_heard.empty());
}

TEST_F(NotificationSubscriptionTest, AStoppedOneHearsOnlyWhileStarted) {
    Hearer hearer(SubscriptionStart::kStopped);
    postAll();
    EXPECT_TRUE(g_heard.empty());
    hearer.m_notifications.start();
    hearer.m_notifications.start();
    post(kRoleChanged);
    EXPECT_EQ(g_heard, (std::vector<std::string>{"role"}));
    hearer.m_notifications.stop();
    postAll();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"role"}));
}

// A new table takes the old one's place: its ids only, heard in the owner's turn among the others;
// an empty table hears nothing.
TEST_F(NotificationSubscriptionTest, ANewTableReplacesTheIdsAndKeepsThePlace) {
    Hearer hearer;
    Neighbour neighbour;
    hearer.m_notifications.hear(NotificationHandlers<Hearer>(
        std::vector<NotificationHandler<Hearer>>{on<kInSept>([](Hearer&) { g_heard.push_back("hearer"); })}));
    postAll();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"hearer", "neighbour"}));
    g_heard.clear();
    hearer.m_notifications.hear(NotificationHandlers<Hearer>(std::vector<NotificationHandler<Hearer>>{}));
    postAll();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"neighbour"}));
}

// A stopped one given a new table waits to be started for it.
TEST_F(NotificationSubscriptionTest, ANewTableOfAStoppedOneIsHeardOnceStarted) {
    Hearer hearer(SubscriptionStart::kStopped);
    hearer.m_notifications.hear(NotificationHandlers<Hearer>(
        std::vector<NotificationHandler<Hearer>>{on<kInSept>([](Hearer&) { g_heard.push_back("hearer"); })}));
    postAll();
    EXPECT_TRUE(g_heard.empty());
    hearer.m_notifications.start();
    postAll();
    EXPECT_EQ(g_heard, (std::vector<std::string>{"hearer"}));
}

}  // namespace
