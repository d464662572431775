// The notification table and the check that holds the client's posts to it.
#include "NotificationIds.h"
#include "NotificationMsg.h"
#include "testsupport/NotificationPayloadCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

#define NOTIFICATION_ID(name, id, Data, First, Second) id,
constexpr int kIds[] = {CLIENT_NOTIFICATIONS(NOTIFICATION_ID)};
#undef NOTIFICATION_ID

TEST(NotificationTableTest, NamesEachIdOnceInAscendingOrderWithinTheHubsRange) {
    EXPECT_EQ(std::size(kIds), 311u);
    EXPECT_EQ(std::adjacent_find(std::begin(kIds), std::end(kIds), [](int a, int b) { return a >= b; }),
              std::end(kIds));
    EXPECT_EQ(kIds[0], 1101);
    EXPECT_EQ(kIds[std::size(kIds) - 1], 1480);
}

struct PayloadCase {
    const char* what;
    int id;
    bool data;
    engine::CCObject* first;
    engine::CCObject* second;
    const char* fault;  // part of the fault; empty: none
};

TEST(NotificationTableTest, TheCheckHoldsWhatAMessageCarriesToTheTable) {
    engine::CCInteger number(4);
    engine::CCString text("4");
    engine::CCDictionary durations;
    int handler = 0;
    const PayloadCase cases[] = {
        {"nothing where nothing is carried", kRoleChanged, false, nullptr, nullptr, ""},
        {"a number where a number is carried", kOpenTaskPage, false, &number, nullptr, ""},
        {"an object left empty where one may come", kOpenTaskPage, false, nullptr, nullptr, ""},
        {"a number where nothing is carried", kRoleChanged, false, &number, nullptr,
         "kRoleChanged carries a first object"},
        {"a second object where none is carried", kOpenTaskPage, false, &number, &number,
         "kOpenTaskPage carries a second object"},
        {"a text where a number is carried", kOpenTaskPage, false, &text, nullptr,
         "kOpenTaskPage's first object is not of the table's type"},
        {"a dictionary where one is carried", kRemainingDurations, false, &durations, nullptr, ""},
        {"a data pointer where none is carried", kRoleChanged, true, nullptr, nullptr,
         "kRoleChanged carries a data pointer"},
        {"an id the table does not name", 1110, false, nullptr, nullptr, "1110 is not in the notification table"},
    };
    for (const PayloadCase& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationMsg message(c.id, c.data ? &handler : nullptr, c.first, c.second);
        const std::string fault = testsupport::NotificationPayloadCheck::faultOf(message);
        if (*c.fault)
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        else
            EXPECT_EQ(fault, "");
        message.unInit();
    }
}

// Through a notification that opens no scene: the scene manager keeps a navigation's objects past
// the test, and the text lives on this test's stack.
TEST(NotificationTableTest, TheCheckHearsWhatTheHubDelivers) {
    testsupport::NotificationPayloadCheck check;
    engine::CCString text("0");
    NotificationManager::getInstance()->postNotification(kRoleChanged);
    NotificationManager::getInstance()->postNotification(kRoleChanged, nullptr, &text);
    ASSERT_EQ(check.faults().size(), 1u);
    EXPECT_NE(check.faults()[0].find("kRoleChanged carries a first object"), std::string::npos);
}

}  // namespace
