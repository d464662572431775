#include "VipReceivers.h"
#include "NotificationIds.h"

#include "VipModel.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

int integer(engine::CCObject* object) { return static_cast<engine::CCInteger*>(object)->getValue(); }
engine::CCDictionary* dictionary(engine::CCObject* object) { return static_cast<engine::CCDictionary*>(object); }
engine::CCArray* array(engine::CCDictionary* box, const char* key) {
    return static_cast<engine::CCArray*>(box->objectForKey(key));
}

class VipReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerVipReceivers(dispatcher); }
    void TearDown() override {
        vip->resetStatus();
        GameStateTest::TearDown();
    }
    VipModel* vip = VipModel::getInstance();
};

template <class Box>
Box box(uint32_t ret) {
    Box message;
    message.set_ret(ret);
    auto* knight = message.add_knights();
    knight->set_id(4);
    knight->set_size(1);
    message.set_gold(0);
    message.set_money(500);
    return message;
}

TEST_F(VipReceiversTest, BoxesPostTheirWinningsAndFailuresTheCodeOnly) {
    struct Case {
        uint32_t command;
        std::string body;
        int notification;
        uint32_t ret;
    };
    const std::vector<Case> cases = {
        {brel::ID_S2C_BuyVipBox, box<brel::S2C_BuyVipBox>(0).SerializeAsString(), 1430, 0},
        {brel::ID_S2C_GetVipDailyBox, box<brel::S2C_GetVipDailyBox>(0).SerializeAsString(), 1431, 0},
        {brel::ID_S2C_BuyVipBox, box<brel::S2C_BuyVipBox>(6).SerializeAsString(), 1430, 6},
        {brel::ID_S2C_GetVipDailyBox, box<brel::S2C_GetVipDailyBox>(6).SerializeAsString(), 1431, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notification + c.ret);
        observer.clear();
        ui.errors.clear();
        deliverBody(c.command, c.body);
        ASSERT_EQ(std::vector<int>{c.notification}, observer.ids());
        EXPECT_EQ(int(c.ret), integer(observer.posted[0].first));
        if (c.ret != 0) {
            EXPECT_EQ(nullptr, observer.posted[0].second);
            EXPECT_EQ(std::vector<int>{int(c.ret)}, ui.errors);
            continue;
        }
        engine::CCDictionary* posted = dictionary(observer.posted[0].second);
        ASSERT_NE(nullptr, posted);
        ASSERT_EQ(1u, array(posted, "knights")->count());
        engine::CCDictionary* knight = dictionary(array(posted, "knights")->objectAtIndex(0));
        EXPECT_EQ(4, integer(knight->objectForKey("id")));
        EXPECT_EQ(1, integer(knight->objectForKey("size")));
        EXPECT_EQ(0u, array(posted, "equipments")->count());
        EXPECT_EQ(0u, array(posted, "items")->count());
        EXPECT_EQ(nullptr, posted->objectForKey("gold"));
        EXPECT_EQ(500, integer(posted->objectForKey("money")));
        EXPECT_TRUE(ui.errors.empty());
    }
}

TEST_F(VipReceiversTest, TheStatusKeepsWhatTheReplyLeavesOut) {
    brel::S2C_VipStatus status;
    status.set_ret(0);
    status.set_total_points(300);
    auto* gift = status.mutable_bought_gifts()->add_list();
    gift->set_id(11);
    gift->set_count(2);
    deliver(brel::ID_S2C_VipStatus, status);
    EXPECT_EQ(300u, vip->getTotalPoints());
    EXPECT_EQ(2u, vip->getBuyCount(11));
    EXPECT_EQ(0u, vip->getBuyCount(12));

    brel::S2C_VipStatus later;
    later.set_ret(0);
    later.set_daily_gift_reward_time(4000000000ull);
    deliver(brel::ID_S2C_VipStatus, later);
    EXPECT_EQ(300u, vip->getTotalPoints());
    EXPECT_EQ(2u, vip->getBuyCount(11));
    EXPECT_EQ(4000000000ull, vip->getDailyGiftRewardTime());

    later.mutable_bought_gifts();  // present and empty: the counts go
    deliver(brel::ID_S2C_VipStatus, later);
    EXPECT_EQ(0u, vip->getBuyCount(11));

    status.set_ret(8);
    deliver(brel::ID_S2C_VipStatus, status);
    EXPECT_EQ(0u, vip->getBuyCount(11));
    EXPECT_EQ((std::vector<int>{kVipStatusChanged, kVipStatusChanged, kVipStatusChanged}), observer.ids());
    // Each post carries the status it changed.
    for (const auto& posted : observer.posted) EXPECT_EQ(posted.data, &vip->getStatus());
    EXPECT_EQ(std::vector<int>{8}, ui.errors);
}

}  // namespace
}  // namespace gamestate_test
