#include "NotificationIds.h"

#include "MonthCardModel.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

const time_t kNow = 1790000000;

time_t fixedClock() { return kNow; }

void offer(out_base::MonthCardConfig* config, uint32_t id, uint64_t start, uint64_t end, const char* title) {
    config->set_id(id);
    config->set_title(title);
    config->set_desc(std::string(title) + " desc");
    config->set_start_time(start);
    config->set_end_time(end);
    config->set_comment("c");
    config->set_comment_1("c1");
    for (auto set : {&out_base::MonthCardConfig::set_cost_gold, &out_base::MonthCardConfig::set_award_type_1,
                     &out_base::MonthCardConfig::set_award_value_1, &out_base::MonthCardConfig::set_award_type_2,
                     &out_base::MonthCardConfig::set_award_value_2, &out_base::MonthCardConfig::set_award_type_3,
                     &out_base::MonthCardConfig::set_award_value_3, &out_base::MonthCardConfig::set_status,
                     &out_base::MonthCardConfig::set_need_recharge})
        (config->*set)(1);
    config->set_award_count(30);
}

void card(out_base::MonthCardModule* module, uint32_t id) {
    module->set_role_id(10001);
    module->set_month_card_id(id);
    module->set_value(5);
    module->set_start_time(1000);
    module->set_get_award_time(2000);
}

int integer(engine::CCObject* object) { return static_cast<engine::CCInteger*>(object)->getValue(); }
int integerAt(engine::CCObject* dictionary, const char* key) {
    return integer(static_cast<engine::CCDictionary*>(dictionary)->objectForKey(key));
}

class MonthCardReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerMonthCardReceivers(dispatcher); }
    void TearDown() override {
        model->reset();
        GameStateTest::TearDown();
    }
    MonthCardModel* model = MonthCardModel::getInstance();
};

TEST_F(MonthCardReceiversTest, TheConfigurationSetsOffersPeriodAndCard) {
    brel::S2C_GetMonthCardConfig config;
    config.set_ret(0);
    offer(config.add_month_card_config(), 1, 0, 300, "");
    offer(config.add_month_card_config(), 2, 200, 250, "Gold card");
    offer(config.add_month_card_config(), 3, 100, 260, "Silver card");
    card(config.mutable_month_card(), 2);
    deliver(brel::ID_S2C_GetMonthCardConfig, config);
    EXPECT_EQ(3u, model->getOffers().size());
    EXPECT_EQ(100u, model->getPeriodStart());
    EXPECT_EQ(300u, model->getPeriodEnd());
    EXPECT_EQ("Gold card", model->getTitle());
    EXPECT_EQ(" desc", model->getDescription());  // the first offer's, though its title is empty
    ASSERT_NE(nullptr, model->getMonthCardCfg(3));
    EXPECT_EQ(260u, model->getMonthCardCfg(3)->end_time);
    EXPECT_EQ(nullptr, model->getMonthCardCfg(4));
    EXPECT_EQ(2u, model->getCardId());
    EXPECT_EQ(2000u, model->getAwardTime());

    config.set_ret(9);
    config.clear_month_card_config();
    deliver(brel::ID_S2C_GetMonthCardConfig, config);
    EXPECT_EQ(3u, model->getOffers().size());
    EXPECT_EQ(std::vector<int>{kMonthCardListed}, observer.ids());
    EXPECT_EQ(std::vector<int>{9}, ui.errors);
}

TEST_F(MonthCardReceiversTest, APurchaseSetsTheCardOnlyOnSuccess) {
    struct Case {
        uint32_t ret;
        bool withCard;
        uint32_t cardId;  // the card held afterwards; the player held card 5 before
        uint64_t startTime;
        std::vector<int> errors;
    };
    const std::vector<Case> cases = {
        {0, true, 7, 1000, {}},
        {4, true, 5, 1000, {4}},
        {0, false, 0, 0, {}},  // a success without a card: every field 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ret);
        out_base::MonthCardModule held;
        card(&held, 5);
        model->setMonthCard(held);
        observer.clear();
        ui.errors.clear();
        brel::S2C_BuyMonthCard bought;
        bought.set_ret(c.ret);
        bought.set_month_card_id(7);
        if (c.withCard) card(bought.mutable_month_card(), 7);
        deliver(brel::ID_S2C_BuyMonthCard, bought);
        EXPECT_EQ(c.cardId, model->getCardId());
        EXPECT_EQ(c.startTime, model->getCardStartTime());
        EXPECT_EQ(std::vector<int>{kMonthCardBought}, observer.ids());
        EXPECT_EQ(int(c.ret), integer(observer.posted[0].first));
        EXPECT_EQ(c.errors, ui.errors);
    }
}

TEST_F(MonthCardReceiversTest, TheDailyAwardIsPostedAndStamped) {
    ServerTime::setDeviceClock(&fixedClock);
    brel::S2C_GetAwardMonthCard award;
    award.set_ret(0);
    award.set_item_id(7);
    deliver(brel::ID_S2C_GetAwardMonthCard, award);
    EXPECT_EQ(ServerTime::getInstance()->getCurrentTime(), model->getAwardTime());
    EXPECT_NE(0u, model->getAwardTime());
    ASSERT_EQ(std::vector<int>{kMonthCardAwardTaken}, observer.ids());
    auto* posted = static_cast<engine::CCDictionary*>(observer.posted[0].second);
    ASSERT_NE(nullptr, posted);
    EXPECT_EQ(1u, posted->count());
    EXPECT_EQ(7, integerAt(posted->objectForKey("item"), "item_id"));
    EXPECT_EQ(0, integerAt(posted->objectForKey("item"), "item_size"));

    model->setAwardTime(5);
    award.set_ret(3);
    deliver(brel::ID_S2C_GetAwardMonthCard, award);
    EXPECT_EQ(5u, model->getAwardTime());
    EXPECT_EQ(3, integer(observer.posted[1].first));
    EXPECT_EQ(nullptr, observer.posted[1].second);
    EXPECT_EQ(std::vector<int>{3}, ui.errors);
    ServerTime::setDeviceClock(nullptr);
}

}  // namespace
}  // namespace gamestate_test
