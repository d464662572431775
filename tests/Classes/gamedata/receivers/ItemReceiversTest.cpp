#include "GameDataTest.h"
#include "NotificationIds.h"

#include "HeldItems.h"
#include "LootDataManager.h"
#include "NotificationMsg.h"
#include "brel.pb.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

namespace gamestate_test {
namespace {

void addItem(google::protobuf::RepeatedPtrField<out_base::Item>* list, uint32_t id, uint32_t stack) {
    out_base::Item* item = list->Add();
    item->set_id(id);
    item->set_stack_size(stack);
    item->set_item_info_id(500 + id);
}

int integer(engine::CCObject* object) {
    auto* value = dynamic_cast<engine::CCInteger*>(object);
    return value ? value->getValue() : -12345;
}

class ItemReceiversTest : public GameDataTest {
protected:
    void TearDown() override {
        LootDataManager::getInstance()->reset();
        GameDataTest::TearDown();
    }
    DataManager* store = DataManager::getInstance();
};

TEST_F(ItemReceiversTest, ItemListsAnnounceOnlyChangesThatAllTookPlace) {
    brel::S2C_GetItem all;
    addItem(all.mutable_item(), 1, 2);
    addItem(all.mutable_item(), 2, 5);
    deliver(brel::ID_S2C_GetItem, all);
    EXPECT_EQ(5, store->findItemById(2)->stack_size);
    EXPECT_TRUE(observer.posted.empty());

    struct Case {
        uint32_t command;
        std::string body;
        std::vector<int> posted;
    };
    brel::S2C_AddItem fresh, repeated;
    addItem(fresh.mutable_item(), 3, 1);
    addItem(repeated.mutable_item(), 4, 1);
    addItem(repeated.mutable_item(), 1, 9);
    brel::S2C_DelItem partly, none;
    partly.add_item_id(3);
    partly.add_item_id(77);
    const Case cases[] = {
        {brel::ID_S2C_AddItem, fresh.SerializeAsString(), {1298}},
        {brel::ID_S2C_AddItem, repeated.SerializeAsString(), {}},  // 4 added, 1 held already
        {brel::ID_S2C_DelItem, partly.SerializeAsString(), {}},    // 3 removed, 77 missing
        {brel::ID_S2C_DelItem, none.SerializeAsString(), {1298}},
        {brel::ID_S2C_SetItem, "", {1298}},
    };
    for (const Case& c : cases) {
        observer.clear();
        deliverBody(c.command, c.body);
        EXPECT_EQ(c.posted, observer.ids()) << c.command;
    }
    EXPECT_EQ(2, store->findItemById(1)->stack_size);
    EXPECT_NE(nullptr, store->findItemById(4));
    EXPECT_EQ(nullptr, store->findItemById(3));

    deliver(brel::ID_S2C_GetItem, brel::S2C_GetItem());
    EXPECT_EQ(nullptr, store->findItemById(1));
}

// Each post carries the items held after the change: a page counts its kinds from it.
TEST_F(ItemReceiversTest, TheItemsPostCarriesTheItemsHeldAfterTheChange) {
    brel::S2C_GetItem all;
    addItem(all.mutable_item(), 1, 2);
    addItem(all.mutable_item(), 2, 5);
    deliver(brel::ID_S2C_GetItem, all);
    std::vector<std::vector<int>> counted;  // of kinds 501, 502 and 503 at each post
    observer.inspect = [&](const NotificationMsg& message) {
        const auto* held = static_cast<const HeldItems*>(message.data);
        if (message.id == kItemsChanged)
            counted.push_back(held ? std::vector<int>{held->count(501), held->count(502), held->count(503)}
                                   : std::vector<int>{});
    };
    brel::S2C_AddItem added;
    addItem(added.mutable_item(), 3, 4);
    deliver(brel::ID_S2C_AddItem, added);
    brel::S2C_SetItem changed;
    changed.mutable_item()->set_id(2);
    changed.mutable_item()->set_stack_size(7);
    changed.mutable_item()->set_item_info_id(502);
    deliver(brel::ID_S2C_SetItem, changed);
    brel::S2C_DelItem removed;
    removed.add_item_id(1);
    deliver(brel::ID_S2C_DelItem, removed);
    EXPECT_EQ((std::vector<std::vector<int>>{{2, 5, 4}, {2, 7, 4}, {0, 7, 4}}), counted);
}

TEST_F(ItemReceiversTest, PurchasesAndUsesPostTheResultAndWhatWasGot) {
    brel::S2C_GetItem all;
    addItem(all.mutable_item(), 1, 2);
    deliver(brel::ID_S2C_GetItem, all);
    // A use's post carries the items held as it is answered: a page counts its tickets from it.
    std::vector<int> usedCarried;  // of kind 501 at each use's post, -1 when it carried none
    observer.inspect = [&](const NotificationMsg& message) {
        const auto* held = static_cast<const HeldItems*>(message.data);
        if (message.id == kItemUsed) usedCarried.push_back(held ? held->count(501) : -1);
    };
    brel::S2C_PurchaseSaleItem sale;
    sale.set_ret(0);
    sale.set_sale_item_info_id(12);
    sale.mutable_card()->set_id(40);
    sale.mutable_card()->set_type(1);
    deliver(brel::ID_S2C_PurchaseSaleItem, sale);
    sale.clear_card();
    deliver(brel::ID_S2C_PurchaseSaleItem, sale);
    sale.set_ret(9);
    deliver(brel::ID_S2C_PurchaseSaleItem, sale);
    brel::S2C_UseItem use;
    use.set_ret(0);
    use.set_item_id(3);
    deliver(brel::ID_S2C_UseItem, use);
    use.set_ret(9);
    deliver(brel::ID_S2C_UseItem, use);
    brel::S2C_PurchaseItem bought;
    bought.set_ret(0);
    bought.set_item_info_id(61);
    bought.set_size(2);
    deliver(brel::ID_S2C_PurchaseItem, bought);

    ASSERT_EQ((std::vector<int>{kSaleItemPurchased, kSaleItemPurchased, kSaleItemPurchased, kItemUsed, kItemUsed,
                                kItemPurchased}),
              observer.ids());
    EXPECT_EQ((std::vector<int>{2, 2}), usedCarried);
    auto* withCard = static_cast<engine::CCDictionary*>(observer.posted[0].second);
    EXPECT_EQ(12, integer(withCard->objectForKey("sale_item_info_id")));
    auto* card = static_cast<engine::CCDictionary*>(withCard->objectForKey("card"));
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(40, integer(card->objectForKey("id")));
    EXPECT_EQ(1u, static_cast<engine::CCDictionary*>(observer.posted[1].second)->count());
    EXPECT_EQ(9, integer(observer.posted[2].first));
    EXPECT_EQ(nullptr, observer.posted[2].second);
    EXPECT_EQ(0, integer(observer.posted[3].second));  // no item_info_id in the reply
    EXPECT_EQ(9, integer(observer.posted[4].first));
    EXPECT_EQ(61, integer(observer.posted[5].second));
    EXPECT_EQ((std::vector<int>{9, 9}), ui.errors);
}

TEST_F(ItemReceiversTest, SynthesesFillTheLootStoreAndHideTheLoadingPage) {
    deliverBody(brel::ID_S2C_GetSynthesis, "\x0a\x05");  // truncated: hidden, nothing else
    EXPECT_EQ(1, ui.loadingPageHidden);
    brel::S2C_GetSynthesis list;
    out_base::Synthesis* running = list.add_synthesis();
    running->set_id(5);
    running->set_equipment_info_id(300);
    running->set_remaining_duration(20);
    deliver(brel::ID_S2C_GetSynthesis, list);
    deliver(brel::ID_S2C_GetSynthesis, brel::S2C_GetSynthesis());  // empty: keeps what is there
    EXPECT_EQ(std::vector<int>{kSynthesesChanged}, observer.ids());
    EXPECT_EQ(5u, LootDataManager::getInstance()->getSynthesisRecord(300).id);
    EXPECT_EQ(LootDataManager::getInstance(), observer.posted[0].data);  // the post carries the syntheses

    brel::S2C_StartSynthesis refused;
    refused.set_ret(3);
    refused.set_equipment_info_id(300);
    deliver(brel::ID_S2C_StartSynthesis, refused);
    EXPECT_TRUE(ui.errors.empty());  // its own text, not the code's
    EXPECT_EQ(std::vector<std::string>{"synthesis refused"}, ui.tips);

    observer.clear();
    brel::S2C_EndSynthesis ended;
    ended.set_ret(0);
    ended.set_id(5);
    deliver(brel::ID_S2C_EndSynthesis, ended);
    ASSERT_EQ((std::vector<int>{kSynthesisAward, kSynthesisEnded}), observer.ids());
    auto* award = static_cast<engine::CCDictionary*>(observer.posted[0].first);
    EXPECT_EQ(4, integer(award->objectForKey("card_type")));
    EXPECT_EQ(0, integer(award->objectForKey("card_id")));
    EXPECT_EQ(5, integer(observer.posted[1].first));
    EXPECT_EQ(0u, LootDataManager::getInstance()->getSynthesisRecord(300).id);
    EXPECT_EQ(5, ui.loadingPageHidden);
}

TEST_F(ItemReceiversTest, TheDailyGiftPostsItsResultEitherWay) {
    brel::S2C_BuyDailyGift message;
    message.set_ret(0);
    deliver(brel::ID_S2C_BuyDailyGift, message);
    message.set_ret(2);
    deliver(brel::ID_S2C_BuyDailyGift, message);
    ASSERT_EQ((std::vector<int>{kDailyGiftBought, kDailyGiftBought}), observer.ids());
    EXPECT_EQ(2, integer(observer.posted[1].first));
    EXPECT_EQ(std::vector<int>{2}, ui.errors);
}

}  // namespace
}  // namespace gamestate_test
