// The notification table and the check that holds the client's posts to it.
#include "ArenaAwardInfo.h"
#include "BuddyRoleInfo.h"
#include "DrawCardInfo.h"
#include "GameHandler.h"
#include "MapData.h"
#include "NotificationIds.h"
#include "OldCardInfo.h"
#include "SDKProtocolParam.h"
#include "TaskModel.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCFloat.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "testsupport/NotificationPayloadCheck.h"
#include "testsupport/PayloadCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace {

#define NOTIFICATION_ID(name, id, Data, First, Second) id,
constexpr int kIds[] = {CLIENT_NOTIFICATIONS(NOTIFICATION_ID)};
#undef NOTIFICATION_ID

TEST(NotificationTableTest, NamesEachIdOnceInAscendingOrderWithinTheHubsRange) {
    EXPECT_EQ(std::size(kIds), 309u);
    EXPECT_EQ(std::adjacent_find(std::begin(kIds), std::end(kIds), [](int a, int b) { return a >= b; }),
              std::end(kIds));
    EXPECT_EQ(kIds[0], 1101);
    EXPECT_EQ(kIds[std::size(kIds) - 1], 1480);
}

// The check tells an object's class by the name the table writes for it: each object column names
// its class by the class's own qualified name, not an alias or a shorter name.
template <class Column>
std::string ownName() {
    if constexpr (std::is_void_v<Column>)
        return "void";
    else
        return testsupport::NotificationPayloadCheck::className(typeid(Column));
}

TEST(NotificationTableTest, EachObjectColumnNamesItsClassAsTheClassIsNamed) {
#define OBJECT_COLUMNS(name, id, Data, First, Second)         \
    EXPECT_EQ(#First, ownName<First>()) << #name << " first"; \
    EXPECT_EQ(#Second, ownName<Second>()) << #name << " second";
    CLIENT_NOTIFICATIONS(OBJECT_COLUMNS)
#undef OBJECT_COLUMNS
}

// Objects of classes the table does not name, derived from ones it does: by one base, and as the
// second of two.
struct CountedNumber : engine::CCInteger {
    CountedNumber() : engine::CCInteger(4) {}
};
struct Labelled {
    virtual ~Labelled() = default;
};
struct LabelledText : Labelled, engine::CCString {
    LabelledText() : engine::CCString("4") {}
};

TEST(NotificationTableTest, TheCheckHoldsWhatAMessageCarriesToTheTable) {
    engine::CCInteger number(4);
    engine::CCString text("4");
    engine::CCDictionary durations;
    CountedNumber counted;
    LabelledText labelled;
    testsupport::expectPayloadFaults({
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
        {"a derived number where a number is carried", kOpenTaskPage, false, &counted, nullptr, ""},
        {"a text of two bases where texts are carried", kOpenReincarnatePage, false, &labelled, &labelled, ""},
        {"a derived number where a text is carried", kOpenReincarnatePage, false, &text, &counted,
         "kOpenReincarnatePage's second object is not of the table's type"},
        {"any object where any is carried", kPlatformPayCompleted, false, &labelled, nullptr, ""},
        {"a data pointer where none is carried", kOpenLootPage, true, nullptr, nullptr,
         "kOpenLootPage carries a data pointer"},
        {"an id the table does not name", 1110, false, nullptr, nullptr, "1110 is not in the notification table"},
    });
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
