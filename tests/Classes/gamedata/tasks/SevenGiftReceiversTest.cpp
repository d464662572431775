#include "RewardReceivers.h"
#include "NotificationIds.h"

#include "SevenGiftDataManager.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

class SevenGiftReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerRewardReceivers(dispatcher); }
    void TearDown() override {
        gifts->clear();
        GameStateTest::TearDown();
    }
    void deliverList(const std::vector<std::pair<uint32_t, uint32_t>>& list, uint32_t ret = 0) {
        brel::S2C_GetSevendayGiftList message;
        message.set_ret(ret);
        for (const auto& [id, state] : list) {
            out_base::SevendayGiftInfo* gift = message.add_giftlist();
            gift->set_id(id);
            gift->set_state(state);
        }
        deliver(brel::ID_S2C_GetSevendayGiftList, message);
    }
    std::vector<uint32_t> states() const {
        std::vector<uint32_t> out;
        for (size_t i = 0; gifts->getGiftAt(i); ++i) out.push_back(gifts->getGiftAt(i)->getState());
        return out;
    }
    SevenGiftDataManager* gifts = SevenGiftDataManager::getInstance();
};

TEST_F(SevenGiftReceiversTest, TheListReplacesTheGiftsInTheServersOrder) {
    struct Case {
        std::vector<std::pair<uint32_t, uint32_t>> list;  // (id, state)
        bool allFinished;
        int receivable;
        uint32_t firstReceivable;
    };
    const std::vector<Case> cases = {
        {{}, true, 0, 0},
        {{{1, 3}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 2}}, true, 0, 0},
        {{{1, 3}, {2, 4}, {3, 3}}, false, 0, 0},
        {{{6, 1}, {2, 1}, {3, 4}}, false, 2, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        observer.clear();
        deliverList(c.list);
        EXPECT_EQ(c.list.size(), gifts->getCount());
        EXPECT_EQ(c.allFinished, gifts->isAllFinished());
        EXPECT_EQ(c.receivable, gifts->getReceivableCount());
        EXPECT_EQ(c.firstReceivable, gifts->getFirstReceivableId());
        EXPECT_EQ(nullptr, gifts->getGiftAt(c.list.size()));
        EXPECT_EQ(std::vector<int>{kSevenGiftsListed}, observer.ids());
    }
    EXPECT_EQ(nullptr, gifts->getGiftAt(0)->getConfig());  // no seven-day table rows here
    deliverList({{9, 1}}, 4);
    EXPECT_EQ(3u, gifts->getCount());
    EXPECT_EQ(std::vector<int>{4}, ui.errors);
}

TEST_F(SevenGiftReceiversTest, AClaimMarksItsGiftReceived) {
    deliverList({{1, 1}, {2, 4}});
    observer.clear();
    brel::S2C_ReceiveSevendayGift claim;
    claim.set_ret(0);
    claim.set_id(1);
    deliver(brel::ID_S2C_ReceiveSevendayGift, claim);
    claim.set_id(8);  // not in the list: nothing changes, and the page still hears of it
    deliver(brel::ID_S2C_ReceiveSevendayGift, claim);
    claim.set_ret(5);
    claim.set_id(2);
    deliver(brel::ID_S2C_ReceiveSevendayGift, claim);
    EXPECT_EQ((std::vector<uint32_t>{3, 4}), states());
    EXPECT_EQ(nullptr, gifts->findGiftById(8));
    ASSERT_EQ((std::vector<int>{kSevenGiftReceived, kSevenGiftReceived}), observer.ids());
    EXPECT_EQ(1, static_cast<engine::CCInteger*>(observer.posted[0].first)->getValue());
    EXPECT_EQ(8, static_cast<engine::CCInteger*>(observer.posted[1].first)->getValue());
    EXPECT_EQ(std::vector<int>{5}, ui.errors);
}

}  // namespace
}  // namespace gamestate_test
