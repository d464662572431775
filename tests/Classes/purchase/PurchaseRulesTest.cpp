// The rules of the purchase entries on the demo bundle: which offers the recharge dialog lists and
// what it hands the platform, and how far the buy dialog lets the player go.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "BuyItemPage.h"
#include "CCDirector.h"
#include "ComPurchaseDialog.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "IRechargePlatform.h"
#include "RechargeDialog.h"
#include "RechargeItemCell.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/CountingConnection.h"
#include "testsupport/DemoSceneTest.h"
#include "tools/CCBOwner.h"

using namespace engine;

namespace {

struct FakePlatform : IRechargePlatform {
    int type = 1, id = 100, result = 0;
    float rate = 10.0f;
    std::map<std::string, std::string> paid;
    int payments = 0;
    int getPlatformType() override { return type; }
    int getPlatformId() override { return id; }
    float getExchangeRate() override { return rate; }
    int pay(const std::map<std::string, std::string>& params) override {
        paid = params;
        ++payments;
        return result;
    }
    std::string getParam(CCObject*, const std::string&) override { return std::string(); }
};

class PurchaseRulesTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* table : {"zconfig/item_info.xml", "zconfig/sale_item_info.xml", "zconfig/recharge_info.xml"})
            ASSERT_EQ(1, ConfigDataManager::getInstance()->loadConfigFile(table)) << table;
        RechargeDialog::setPlatform(&platform);
        RoleInfo& role = DataManager::getInstance()->getRoleInfo();
        role.purchased_gold = 30;
        role.presented_gold = 0;
        role.level = 10;
        role.name = "Demo";
        role.id = 10001;
    }
    void TearDown() override {
        RechargeDialog::setPlatform(nullptr);
        DataManager::destroyInstance();
        DemoSceneTest::TearDown();
    }
    static CCMenuItem* buyButton(RechargeItemCell* cell) {
        return dynamic_cast<CCMenuItem*>(cell->boundMember("m_pButton"));
    }

    FakePlatform platform;
};

TEST_F(PurchaseRulesTest, TheOffersComeFromThePlatformsStore) {
    struct Case {
        int type, id;
        unsigned offers;
        int firstId;
    };
    for (const Case& c : {Case{1, 611, 1, 11}, Case{0, 611, 3, 1}, Case{1, 100, 3, 1}}) {
        SCOPED_TRACE(c.type * 1000 + c.id);
        platform.type = c.type;
        platform.id = c.id;
        RechargeDialog* dialog = RechargeDialog::createWithCCBI(RechargeDialog::layoutFile());
        ASSERT_NE(nullptr, dialog);
        dialog->setupDialog();
        ASSERT_EQ(c.offers, dialog->getRechargeList()->count());
        EXPECT_EQ(c.firstId, static_cast<RechargeCfg*>(dialog->getRechargeList()->objectAtIndex(0))->id);
        dialog->close();
    }
}

TEST_F(PurchaseRulesTest, AnOfferHandsThePlatformItsPriceAtTheExchangeRate) {
    struct Case {
        int type;
        float rate;
        float factor;
        const char* amount;
    };
    for (const Case& c : {Case{1, 10.0f, 1.0f, "6"}, Case{1, 5.0f, 2.0f, "12"}, Case{1, 0.0f, 1.0f, "6"}}) {
        SCOPED_TRACE(c.rate);
        platform.type = c.type;
        platform.rate = c.rate;
        platform.paid.clear();
        RechargeItemCell* cell = RechargeItemCell::createWithCCBI(RechargeItemCell::layoutFile());
        ASSERT_NE(nullptr, cell);
        cell->setRechargeList(ConfigDataManager::getInstance()->getRechargeCfgsByAppId(1));
        cell->setRechargeInfo(0);
        EXPECT_FLOAT_EQ(c.factor, cell->getPriceFactor());
        cell->onClickBuy(buyButton(cell));
        EXPECT_EQ(c.amount, platform.paid["amount"]);
        EXPECT_EQ("1", platform.paid["goods_id"]);
        EXPECT_EQ("demo.gold.1", platform.paid["product_id"]);
        EXPECT_EQ("60 Gold ", platform.paid["goods_name"]);
        EXPECT_EQ("66 Gold ", platform.paid["goods_desc"]);
        EXPECT_EQ("30", platform.paid["game_user_balance"]);
        EXPECT_EQ("Demo", platform.paid["game_user_role_name"]);
        EXPECT_EQ("10001", platform.paid["game_user_roleid"]);
        EXPECT_EQ(platform.paid["server_id"], platform.paid["game_user_server_name"]);
    }
    // The native back-end takes no payment; a row past the list has none to offer.
    platform.type = 0;
    const int payments = platform.payments;
    RechargeItemCell* cell = RechargeItemCell::createWithCCBI(RechargeItemCell::layoutFile());
    cell->setRechargeList(ConfigDataManager::getInstance()->getRechargeCfgsByAppId(1));
    cell->setRechargeInfo(0);
    cell->onClickBuy(buyButton(cell));
    platform.type = 1;
    cell->setRechargeInfo(7);
    EXPECT_EQ(nullptr, buyButton(cell)->getUserObject());
    cell->onClickBuy(buyButton(cell));
    EXPECT_EQ(payments, platform.payments);
}

TEST_F(PurchaseRulesTest, TheBuyDialogStopsAtTheFundsAndTheStackRoom) {
    ConfigDataManager* config = ConfigDataManager::getInstance();
    struct Case {
        int item, gold, priceKind, maxAmount, amount;
    };
    const Case cases[] = {
        {5001, 30, 1, 3, 1},   // 10 gold each: three
        {5001, 9, 1, 0, 0},    // not one
        {5002, 30, 3, 99, 1},  // no soul price: up to the stack room
        {6001, 30, 1, 1, 1},   // a sale item: one at a time
        {6004, 30, 1, 0, 0},   // 80 gold
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item * 10 + c.priceKind);
        DataManager::getInstance()->getRoleInfo().purchased_gold = c.gold;
        const ItemCfg* item = config->getGameItemCfg(c.item);
        if (!item) item = config->getSaleItemCfg(c.item);
        BuyItemPage* dialog = BuyItemPage::showWithItem(item, c.priceKind, -1);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.maxAmount, dialog->getMaxAmount());
        if (c.item < 6000) {
            EXPECT_EQ(c.amount, dialog->getAmount());
        }
        dialog->onClickIncreaseBtn(nullptr);
        dialog->onClickIncreaseBtn(nullptr);
        dialog->onClickIncreaseBtn(nullptr);
        if (c.item < 6000) {
            EXPECT_EQ(std::min(c.maxAmount, 4), dialog->getAmount());
        }
        dialog->close();
    }
    EXPECT_EQ(nullptr, BuyItemPage::showWithItem(nullptr, 1, -1));
}

TEST_F(PurchaseRulesTest, ShortageTypesAndTheirCountdowns) {
    for (int type : {0, 6}) EXPECT_EQ(nullptr, ComPurchaseDialog::create(type)) << type;
    for (int type = 1; type <= 5; ++type) {
        ComPurchaseDialog* dialog = ComPurchaseDialog::create(type);
        ASSERT_NE(nullptr, dialog) << type;
        EXPECT_EQ(type, dialog->getType());
        dialog->show();
        dialog->close();
    }
    EXPECT_EQ(103, ComPurchaseDialog::itemOfType(2));
    EXPECT_EQ(-1, ComPurchaseDialog::itemOfType(4));
    struct Case {
        int next, interval, value, cap, full;
    };
    for (const Case& c :
         {Case{30, 300, 9, 10, 30}, Case{30, 300, 5, 10, 1230}, Case{30, 300, 10, 10, 0}, Case{30, 300, 12, 10, 0}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.full, ComPurchaseDialog::fullDuration(c.next, c.interval, c.value, c.cap));
    }
}

// Each type's dialog says what is short, offers the item that makes up for it with the count held,
// shows the recovery countdowns that apply, and asks the server for their times only then.
TEST_F(PurchaseRulesTest, EachShortageFillsItsDialogAndAsksForTheTimesThatCountDown) {
    ConnectedDispatcher server;
    ASSERT_TRUE(server.connect());
    struct Case {
        int type;
        const char* content;
        const char* item;
        const char* price;
        bool firstTimer, secondTimer;
    };
    const Case cases[] = {
        {1, "Not enough energy", "Energy Drink", "20", true, true},
        {2, "Not enough physical strength", "Stamina Drink", "20", true, true},
        {3, "Your peace time is over", "Peace Charm", "30", true, false},
        {4, "", nullptr, nullptr, false, false},
        {5, "", nullptr, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        server.connection.sent.clear();
        ComPurchaseDialog* dialog = ComPurchaseDialog::create(c.type);
        ASSERT_NE(nullptr, dialog);
        auto text = [&](const char* member) {
            auto* label = dynamic_cast<CCLabelTTF*>(dialog->boundMember(member));
            return label ? std::string(label->getString()) : std::string("(none)");
        };
        auto shown = [&](const char* member) {
            auto* node = dialog->boundMember(member);
            return node && node->isVisible();
        };
        EXPECT_EQ(c.content, text("m_pContent"));
        EXPECT_EQ(c.firstTimer, shown("m_pTimerNode1"));
        EXPECT_EQ(c.secondTimer, shown("m_pTimerNode2"));
        if (c.item) {
            EXPECT_EQ(c.item, text("m_pItemName"));
            EXPECT_EQ("0", text("m_pLabelItemAmount"));
            EXPECT_EQ(c.price, text("m_pPrice"));
        }
        EXPECT_EQ(c.item ? 1 : 0, server.connection.sent[brel::ID_C2S_GetRemainingDuration]);
    }
}

}  // namespace
