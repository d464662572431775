#include "ChanceReceivers.h"
#include "NotificationIds.h"

#include "testsupport/DescribePayload.h"
#include "brel.pb.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

class ChanceReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerChanceReceivers(dispatcher); }
    void deliverAfresh(uint32_t command, const google::protobuf::Message& message) {
        observer.clear();
        ui.errors.clear();
        deliver(command, message);
    }
};

TEST_F(ChanceReceiversTest, ADrawListsCardsBeforeItems) {
    brel::S2C_DrawCard draw;
    draw.set_ret(0);
    draw.set_draw_info_id(2);
    deliverAfresh(brel::ID_S2C_DrawCard, draw);
    ASSERT_EQ(std::vector<int>{kCardDrawn}, observer.ids());
    EXPECT_EQ("{draw_info_id:2}", describe(observer.posted[0].second));

    for (uint32_t id : {7u, 8u}) {
        out_base::Card* card = draw.add_card();
        card->set_id(id);
        card->set_type(id - 7);
    }
    draw.add_item_id(3001);
    deliverAfresh(brel::ID_S2C_DrawCard, draw);
    EXPECT_EQ("0", describe(observer.posted.at(0).first));
    EXPECT_EQ(
        "{awards:[{card_id:7,card_type:0,item_id:0},{card_id:8,card_type:1,item_id:0},"
        "{card_id:0,card_type:0,item_id:3001}],draw_info_id:2}",
        describe(observer.posted[0].second));

    draw.set_ret(12);
    deliverAfresh(brel::ID_S2C_DrawCard, draw);
    EXPECT_EQ("12", describe(observer.posted.at(0).first));
    EXPECT_EQ("-", describe(observer.posted[0].second));
    EXPECT_EQ(std::vector<int>{12}, ui.errors);
}

TEST_F(ChanceReceiversTest, ATreasureBoxListsWhatItHeld) {
    brel::S2C_OpenTreasureBox box;
    box.set_ret(0);
    auto* knight = box.add_knights();
    knight->set_id(5);
    knight->set_size(1);
    auto* item = box.add_items();
    item->set_id(3002);
    item->set_size(4000000000u);
    box.set_gold(0);
    box.set_money(200);
    deliverAfresh(brel::ID_S2C_OpenTreasureBox, box);
    ASSERT_EQ(std::vector<int>{kTreasureBoxOpened}, observer.ids());
    EXPECT_EQ(
        "[{id:\"5\",size:\"1\",type:\"hero\"},{id:\"3002\",size:\"4000000000\",type:\"item\"},"
        "{size:\"200\",type:\"money\"}]",
        describe(observer.posted[0].second));

    box.set_ret(9);
    deliverAfresh(brel::ID_S2C_OpenTreasureBox, box);
    EXPECT_EQ("9", describe(observer.posted.at(0).first));
    EXPECT_EQ("-", describe(observer.posted[0].second));
    EXPECT_EQ(std::vector<int>{9}, ui.errors);
}

}  // namespace
}  // namespace gamestate_test
