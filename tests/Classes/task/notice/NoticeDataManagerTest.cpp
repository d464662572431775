#include "NoticeDataManager.h"

#include "NoticeInfoTable.h"
#include "NoticeReceivers.h"
#include "brel.pb.h"
#include "testsupport/GameStateFixture.h"
#include "testsupport/TempTable.h"

namespace gamestate_test {
namespace {

class NoticeDataManagerTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerNoticeReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        static bool loaded = false;
        if (!loaded)
            loadTempTable({{{"id", "3"}, {"type", "2"}, {"comment", "third"}},
                           {{"id", "1"}, {"type", "2"}, {"comment", "first"}},
                           {{"id", "2"}, {"type", "1"}, {"comment", "#1# found #2# (#3#)"}},
                           {{"id", "5"}, {"type", "2"}, {"comment", "fifth"}}},
                          [](const std::string& path) { return NoticeInfoTable::getInstance()->load(path); });
        loaded = true;
        notices->reset();
    }
    void deliverNotice(int templateId, std::vector<std::string> values) {
        brel::S2C_Notice message;
        out_base::Notice* notice = message.add_notice();
        notice->set_notice_info_id(uint32_t(templateId));
        for (const std::string& value : values) notice->add_value(value);
        deliver(brel::ID_S2C_Notice, message);
    }

    NoticeDataManager* notices = NoticeDataManager::getInstance();
};

TEST_F(NoticeDataManagerTest, PermanentNoticesRotateInIdOrder) {
    const std::vector<std::string> expected = {"first", "third", "fifth", "first"};
    for (const std::string& text : expected) EXPECT_EQ(text, notices->nextNoticeText());
}

TEST_F(NoticeDataManagerTest, ServerNoticesComeFirstAndFillTheirPlaces) {
    deliverNotice(2, {"Lin", "a book"});
    EXPECT_EQ("Lin found a book (#3#)", notices->nextNoticeText());
    EXPECT_EQ("first", notices->nextNoticeText());
    deliverNotice(2, {"a", "b", "c", "d"});
    EXPECT_EQ("", notices->nextNoticeText());  // four values: no text
    EXPECT_EQ("Lin found a book (#3#)", notices->nextNoticeText());
}

TEST_F(NoticeDataManagerTest, TheHundredAndFirstDropsTheOldest) {
    for (int i = 0; i < 97; ++i) deliverNotice(2, {"x", std::to_string(i)});
    EXPECT_EQ(100u, notices->getNoticeCount());
    deliverNotice(2, {"y", "z"});
    EXPECT_EQ(100u, notices->getNoticeCount());
    std::string last;
    for (int i = 0; i < 100; ++i) last = notices->nextNoticeText();
    EXPECT_EQ("third", last);  // "fifth", the oldest, is gone
}

}  // namespace
}  // namespace gamestate_test
