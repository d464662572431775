// An observer's typed handlers: each id's handler is called with the payload its row gives it.
#include "GameHandler.h"
#include "NotificationHandlers.h"
#include "NotificationIds.h"
#include "NotificationMsg.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class HeardBase {
public:
    void heardInBase() { m_heard.push_back("base"); }
    std::vector<std::string> m_heard;
};

class Hearer : public HeardBase {
public:
    void roleChanged() { m_heard.push_back("role"); }
    void copyOpened(CCInteger* chapter) { m_heard.push_back("copy " + number(chapter)); }
    void chatArrived(CCInteger* from, CCString* text) {
        m_heard.push_back("chat " + number(from) + " " + (text ? text->getCString() : std::string("null")));
    }
    void cardEquipped(CCInteger* result, CCDictionary* reply, GameHandler::Instance* handler) {
        m_heard.push_back("equip " + number(result) + (reply ? " reply" : " null") + (handler ? " handler" : " null"));
    }
    // Hears the mail's reply by its data, the one column of the row.
    void mailReady(CCObject* reply) { m_heard.push_back(reply ? "mail" : "mail null"); }

    static std::string number(CCInteger* value) { return value ? std::to_string(value->getValue()) : "null"; }

    static const NotificationHandlers<Hearer>& handlers() {
        static const NotificationHandlers<Hearer> table{
            on<kRoleChanged>(&Hearer::roleChanged),
            on<kOpenCopyPage>(&Hearer::copyOpened),
            on<kChatArrived>(&Hearer::chatArrived),
            on<kCardEquipped>(&Hearer::cardEquipped),
            on<kMailReplyReady>(&Hearer::mailReady),
            on<kInSept>(&HeardBase::heardInBase),
            // Only the first of the row's columns.
            on<kMessageLeft>([](Hearer& self, CCInteger* result) { self.m_heard.push_back("left " + number(result)); }),
        };
        return table;
    }
};

bool deliver(Hearer& hearer, int id, void* data = nullptr, CCObject* first = nullptr, CCObject* second = nullptr) {
    NotificationMsg message(id, data, first, second);
    const bool heard = Hearer::handlers().deliver(hearer, message);
    message.unInit();
    return heard;
}

TEST(NotificationHandlersTest, CallsEachIdsHandlerWithTheColumnsItTakesInTheirOrder) {
    Hearer hearer;
    CCDictionary* reply = CCDictionary::create();
    CCString* mail = CCString::create("m");
    int handler = 0;
    EXPECT_TRUE(deliver(hearer, kRoleChanged));
    EXPECT_TRUE(deliver(hearer, kOpenCopyPage, nullptr, CCInteger::create(4)));
    EXPECT_TRUE(deliver(hearer, kChatArrived, nullptr, CCInteger::create(7), CCString::create("hi")));
    EXPECT_TRUE(deliver(hearer, kCardEquipped, &handler, CCInteger::create(0), reply));
    EXPECT_TRUE(deliver(hearer, kMailReplyReady, mail));
    EXPECT_TRUE(deliver(hearer, kInSept));
    EXPECT_TRUE(deliver(hearer, kMessageLeft, nullptr, CCInteger::create(2), CCInteger::create(9)));
    EXPECT_EQ(hearer.m_heard, (std::vector<std::string>{"role", "copy 4", "chat 7 hi", "equip 0 reply handler", "mail",
                                                        "base", "left 2"}));
}

TEST(NotificationHandlersTest, HandsAnEmptyColumnOrAnObjectOfAnotherTypeAsNull) {
    Hearer hearer;
    EXPECT_TRUE(deliver(hearer, kOpenCopyPage));
    EXPECT_TRUE(deliver(hearer, kChatArrived, nullptr, CCString::create("7"), CCInteger::create(1)));
    EXPECT_TRUE(deliver(hearer, kCardEquipped, nullptr, CCString::create("0"), CCInteger::create(1)));
    EXPECT_EQ(hearer.m_heard, (std::vector<std::string>{"copy null", "chat null null", "equip null null null"}));
}

TEST(NotificationHandlersTest, AnIdWithoutHandlerIsNotHeardAndTheIdsAreTheHandlersInOrder) {
    Hearer hearer;
    EXPECT_FALSE(deliver(hearer, kOpenLootPage));
    EXPECT_TRUE(hearer.m_heard.empty());
    EXPECT_EQ(Hearer::handlers().ids(), (std::vector<int>{kRoleChanged, kOpenCopyPage, kChatArrived, kCardEquipped,
                                                          kMailReplyReady, kInSept, kMessageLeft}));
}

}  // namespace
