#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "SeptShopItem.h"
#include "SeptShopPage.h"
#include "cocoa/CCArray.h"
#include "testsupport/TempTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TableRow good(const char* id, const char* tag, const char* septShow) {
    return {{"id", id}, {"name", std::string("good ") + id}, {"tag", tag}, {"is_sept_show", septShow}};
}

class SeptShopRulesTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        ConfigDataManager* config = ConfigDataManager::getInstance();
        loadTempTable({good("62", "1", "1"), good("61", "2", "1"), good("63", "1", "0"), good("60", "1", "1")},
                      [config](const std::string& path) { return config->loadSaleItemCfgs(path); });
        loadTempTable({good("52", "0", "1"), good("51", "0", "0"), good("50", "0", "1")},
                      [config](const std::string& path) { return config->loadGameItemCfgs(path); });
        loadTempTable({{{"id", "7"}, {"value_2", "10"}}},
                      [config](const std::string& path) { return config->loadExchangeCardCfgs(path); });
    }
    static std::vector<int> ids(engine::CCArray* goods) {
        std::vector<int> out;
        for (unsigned i = 0; i < goods->count(); ++i) out.push_back(static_cast<ItemCfg*>(goods->objectAtIndex(i))->id);
        return out;
    }
};

TEST_F(SeptShopRulesTest, TheTabsListTheFlaggedGoodsInTheTablesOrder) {
    EXPECT_EQ(ids(SeptShopPage::goodsOfTab(SeptShopPage::kBoxTab)), (std::vector<int>{62, 60}));
    EXPECT_EQ(ids(SeptShopPage::goodsOfTab(SeptShopPage::kItemTab)), (std::vector<int>{52, 50}));
}

TEST_F(SeptShopRulesTest, APurchaseIsRefusedByTheFirstCheckThatFails) {
    struct Case {
        const char* what;
        int openLevel, priceType, price;
        bool stack;
        int maxStack;
        int clanLevel, contribution, held;
        unsigned expected;
    };
    const std::vector<Case> cases = {
        {"all in order", 2, 1, 100, true, 5, 2, 100, 4, 0},
        {"the clan one level short", 3, 1, 100, true, 5, 2, 1000, 0, 43128},
        {"the level first, the contribution short too", 3, 1, 100, true, 5, 2, 0, 9, 43128},
        {"one contribution point short", 2, 1, 100, true, 5, 2, 99, 0, 43129},
        {"another price kind needs no contribution", 2, 2, 100, true, 5, 2, 0, 0, 0},
        {"the holding limit reached", 1, 1, 10, true, 5, 2, 100, 5, 26004},
        {"no limit without stacking", 1, 1, 10, false, 5, 2, 100, 9, 0},
    };
    for (const Case& c : cases) {
        ItemCfg item;
        item.sept_open_level = c.openLevel;
        item.price_type_2 = c.priceType;
        item.price_2 = c.price;
        item.is_stack = c.stack;
        item.max_stack_size = c.maxStack;
        EXPECT_EQ(SeptShopItem::buyRefusal(item, c.clanLevel, c.contribution, c.held), c.expected) << c.what;
    }
}

TEST_F(SeptShopRulesTest, AnExchangeNeedsItsRowsCountOrTenThousandWithoutOne) {
    ItemCfg item;
    item.value = 7;
    EXPECT_EQ(SeptShopItem::exchangeNeed(item), 10);
    item.value = 8;
    EXPECT_EQ(SeptShopItem::exchangeNeed(item), SeptShopItem::kMissingExchangeNeed);
}

}  // namespace
