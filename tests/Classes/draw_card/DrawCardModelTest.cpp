#include "DrawCardModel.h"
#include "NotificationIds.h"

#include <algorithm>
#include <ctime>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "ConfigDataManager.h"
#include "DrawCardCfg.h"
#include "DrawCardInfo.h"
#include "DrawCardReceivers.h"
#include "SenderWrapper.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "testsupport/DemoWorldReplies.h"
#include "testsupport/TempTable.h"

namespace gamestate_test {
namespace {

time_t g_now = 0;
time_t manualClock() { return g_now; }

// A moment on the local calendar.
uint64_t local(int hour, int minute) {
    struct tm parts {};
    parts.tm_year = 2026 - 1900;
    parts.tm_mon = 5;
    parts.tm_mday = 10;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_isdst = -1;
    return uint64_t(mktime(&parts));
}

out_base::DrawCardStatus offer(uint32_t id, uint64_t start, uint64_t end, uint32_t group = 1) {
    out_base::DrawCardStatus status;
    status.set_draw_info_id(id);
    status.set_status(0);
    status.set_single_left_count(-1);
    status.set_continuous_left_count(3);
    if (start) status.set_start_time(start);
    if (end) status.set_end_time(end);
    status.set_draw_card_type(1);
    status.set_draw_method(3);
    status.set_draw_num(10);
    status.set_price_type1(1);
    status.set_price1(50);
    status.set_price_type2(2);
    status.set_price2(450);
    status.set_limit_type1(6);
    status.set_limit_value1(5);
    status.set_limit_type2(3);
    status.set_limit_value2(2);
    status.set_show_group_id(group);
    status.set_title1("Offer " + std::to_string(id));
    status.set_title2("second");
    status.set_comment("about");
    status.set_icon1("pic" + std::to_string(id));
    return status;
}

class DrawCardModelTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerDrawCardReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        static bool loaded = false;
        if (!loaded) {
            ConfigDataManager* config = ConfigDataManager::getInstance();
            loadTempTable({{{"id", "1001"}, {"name", "Arthur"}}, {{"id", "1002"}, {"name", "Merlin"}}},
                          [config](const std::string& path) { return config->loadHeroCfgs(path); });
            loadTempTable({{{"id", "2001"}, {"name", "Sword"}, {"type", "1"}}},
                          [config](const std::string& path) { return config->loadEquipmentCfgs(path); });
            loadTempTable({{{"id", "1"}, {"group_type", "1"}, {"value1", "1001"}, {"value2", "1002"}},
                           {{"id", "2"}, {"group_type", "2"}, {"value1", "2001"}},
                           {{"id", "3"}, {"group_type", "1"}, {"value1", "1001"}, {"value2", "1999"}}},
                          [config](const std::string& path) { return config->loadCardGroupCfgs(path); });
        }
        loaded = true;
        ServerTime::setDeviceClock(&manualClock);
        setNow(local(12, 30));
    }
    void TearDown() override {
        ServerTime::setDeviceClock(nullptr);
        DemoWorldTest::TearDown();
    }
    void setNow(uint64_t t) {
        g_now = time_t(t);
        ServerTime::getInstance()->setServerTime(int(t));
    }
    void list(std::vector<out_base::DrawCardStatus> offers) {
        brel::S2C_GetDrawCardStatus reply;
        reply.set_ret(0);
        for (const auto& o : offers) *reply.add_draw_card_status() = o;
        deliver(brel::ID_S2C_GetDrawCardStatus, reply);
    }
    // The list requests sent (the clock asks for the server's time on the same scheduler).
    size_t listRequests() const {
        const std::vector<uint32_t> sent = connection.commands();
        return size_t(std::count(sent.begin(), sent.end(), uint32_t(brel::ID_C2S_GetDrawCardStatus)));
    }
    std::vector<uint32_t> offered() {
        std::vector<uint32_t> ids;
        for (unsigned i = 0; i < model->getInfoCount(); ++i) ids.push_back(model->getInfoAt(i)->cfg->drawInfoId);
        return ids;
    }

    DrawCardModel* model = DrawCardModel::getInstance();
};

TEST_F(DrawCardModelTest, OnlyOffersOpenNowWithKnownPreviewsAreListed) {
    const uint64_t now = local(12, 30);
    list({offer(1, 0, now - 100),         // no start: always
          offer(2, now - 60, now + 60),   // inside its window
          offer(3, now - 60, 0),          // started, no end: dropped
          offer(4, now - 120, now - 60),  // its window has passed
          offer(5, now + 3600, 0),        // not open yet
          offer(6, 0, 0, 3),              // previews a card the tables lack
          offer(7, 0, 0, 2)});
    EXPECT_EQ((std::vector<uint32_t>{1, 2, 7}), offered());
    EXPECT_EQ(nullptr, model->findInfoById(5));
    EXPECT_EQ(nullptr, model->getInfoAt(3));
    DrawCardInfo* knights = model->findInfoById(1);
    ASSERT_EQ(2u, knights->showCards.size());
    EXPECT_EQ(1002, knights->showCards[1].cfgId);
    EXPECT_EQ(3, knights->continuousLeftCount);
    EXPECT_EQ(1, model->findInfoById(7)->showCards[0].cardType);  // the sword's card type
    EXPECT_TRUE(model->isLoaded());
    EXPECT_EQ(std::vector<int>{kCardDrawStatusesApplied}, observer.ids());
}

TEST_F(DrawCardModelTest, TheListIsAskedForAgainAtTheHourOrWhenAnOfferOpens) {
    const uint64_t now = local(12, 30);
    list({offer(1, 0, 0), offer(2, now + 600, 0)});
    EXPECT_EQ(600.0f, model->getRefreshInterval());
    list({offer(1, 0, 0), offer(2, now + 7200, 0)});
    EXPECT_EQ(1800.0f, model->getRefreshInterval());

    connection.requests.clear();
    engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
    scheduler->update(0);  // a new timer counts from the next frame
    scheduler->update(1799.0f);
    EXPECT_EQ(0u, listRequests());
    scheduler->update(1.0f);
    EXPECT_EQ(1u, listRequests());
    EXPECT_FALSE(model->isLoaded());
    EXPECT_EQ(0.0f, model->getRefreshInterval());
    scheduler->update(1800.0f);
    EXPECT_EQ(1u, listRequests());  // once, until the next list
}

TEST_F(DrawCardModelTest, TheDescriptionComesFromTheServersRecord) {
    out_base::DrawCardStatus status = offer(9, 0, 0);
    status.set_icon2("second");
    struct Case {
        const char* tag;
        std::string mark;
    };
    const Case cases[] = {{"1", "draw_card_mark_hot.png"},
                          {"2", "draw_card_mark_limit.png"},
                          {"3", "draw_card_mark_discout.png"},
                          {"4", "draw_card_mark_new.png"},
                          {"7", ""}};
    for (const Case& c : cases) {
        status.set_tag_icon(c.tag);
        EXPECT_EQ(c.mark, DrawCardCfg::create(status)->markImage) << c.tag;
    }
    status.clear_tag_icon();
    DrawCardCfg* cfg = DrawCardCfg::create(status);
    EXPECT_EQ("", cfg->markImage);
    EXPECT_EQ("mainresource/draw_card/pic9.png", cfg->icon1Path);
    EXPECT_EQ("mainresource/draw_card/second.png", cfg->icon2Path);
    EXPECT_EQ((std::vector<uint32_t>{6, 3}), cfg->limitTypes);
    EXPECT_EQ((std::vector<uint32_t>{5, 2}), cfg->limitValues);
    EXPECT_EQ(nullptr, DrawCardInfo::create(nullptr));

    brel::S2C_GetDrawCardStatus refused;
    refused.set_ret(4);
    deliver(brel::ID_S2C_GetDrawCardStatus, refused);
    EXPECT_EQ(std::vector<int>{4}, ui.errors);
    ASSERT_EQ(std::vector<int>{kCardDrawStatusesApplied}, observer.ids());
    EXPECT_EQ(4, static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
}

TEST_F(DrawCardModelTest, TheWorldsOffersFillTheModel) {
    model->requestStatus();
    EXPECT_EQ(1, answerRequests());
    const auto& expected = world.state<brel::S2C_GetDrawCardStatus>();
    ASSERT_EQ(unsigned(expected.draw_card_status_size()), model->getInfoCount());
    EXPECT_EQ(expected.draw_card_status(0).title1(), model->getInfoAt(0)->cfg->title1);
    EXPECT_TRUE(model->isLoaded());
}

}  // namespace
}  // namespace gamestate_test
