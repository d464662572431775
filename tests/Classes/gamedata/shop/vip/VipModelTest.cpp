#include "VipModel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "ConfigDataManager.h"
#include "DataManager.h"
#include "DropInfoData.h"
#include "TableXml.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "out_base.pb.h"
#include "platform/CCFileUtils.h"
#include "testsupport/TempTable.h"

namespace {

// The words of the award texts, a hero, an equipment card, an item and a drop pack.
class VipTablesEnvironment : public testing::Environment {
public:
    void SetUp() override {
        char dir[] = "/tmp/viptablesXXXXXX";
        ASSERT_NE(nullptr, mkdtemp(dir));
        m_dir = dir;
        ASSERT_TRUE(
            writeTableFile(m_dir + "/zconfig/words_info.xml", tableXml({{{"id", "10051"}, {"comment", "Gold"}},
                                                                        {{"id", "10052"}, {"comment", "Money"}},
                                                                        {{"id", "10090"}, {"comment", ", "}}})));
        ASSERT_TRUE(
            writeTableFile(m_dir + "/zconfig/drop_info.xml", tableXml({{{"id", "7"}, {"name", "Lucky Pack"}}})));
        engine::CCFileUtils::sharedFileUtils()->setSearchPaths({m_dir});
        DropInfoData::getInstance()->load(true);
        ConfigDataManager* config = ConfigDataManager::getInstance();
        loadTempTable({{{"id", "1001"}, {"name", "Arthur"}, {"star", "3"}, {"icon", "1001"}}},
                      [config](const std::string& path) { return config->loadHeroCfgs(path); });
        loadTempTable({{{"id", "2001"}, {"name", "Sword"}, {"type", "1"}, {"star", "2"}}},
                      [config](const std::string& path) { return config->loadEquipmentCfgs(path); });
        loadTempTable({{{"id", "5001"}, {"name", "Potion"}, {"type", "1"}, {"max_use", "10"}},
                       {{"id", "5002"}, {"name", "Rouge"}, {"type", "19"}},
                       {{"id", "5003"}, {"name", "Box"}, {"type", "16"}}},
                      [config](const std::string& path) { return config->loadGameItemCfgs(path); });
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

private:
    std::string m_dir;
};

testing::Environment* const kTables = testing::AddGlobalTestEnvironment(new VipTablesEnvironment);

class VipModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadTempTable({{{"id", "1"},
                        {"need_recharge", "100"},
                        {"energy_count", "2"},
                        {"physical_count", "3"},
                        {"role_alk_def", "10"},
                        {"physical_extra", "5"},
                        {"rouge_count", "4"},
                        {"love_pilles_count", "6"},
                        {"desc", "Level one"},
                        {"type_1", "1"},
                        {"size_1", "20"}},
                       {{"id", "2"}, {"need_recharge", "500"}, {"rouge_count", "7"}}},
                      [this](const std::string& path) { return vip->loadVipInfo(path.c_str()) ? 1 : 0; });
        loadTempTable({{{"id", "12"}, {"tag", "1"}, {"vip_level", "2"}, {"max_buy_count", "3"}, {"icon", "21"}},
                       {{"id", "11"}, {"tag", "1"}, {"vip_level", "1"}, {"src_price", "100"}, {"new_price", "80"}},
                       {{"id", "20"}, {"tag", "2"}, {"max_buy_count", "0"}}},
                      [this](const std::string& path) { return vip->loadVipStoreInfo(path.c_str()) ? 1 : 0; });
    }
    void TearDown() override {
        DataManager::getInstance()->getRoleInfo().vip = 0;
        DataManager::getInstance()->clearCards();
        DataManager::getInstance()->clearItems();
    }
    static void setVip(int level) { DataManager::getInstance()->getRoleInfo().vip = level; }

    VipModel* vip = VipModel::getInstance();
};

TEST_F(VipModelTest, LevelRowsHoldTheirPrivilegesAndTwoAwards) {
    VipModel::VipCfg* one = vip->getVipCfg(1);
    ASSERT_NE(nullptr, one);
    EXPECT_EQ(100u, one->needRecharge);
    EXPECT_EQ("Level one", one->desc);
    ASSERT_EQ(2u, one->awards.size());
    EXPECT_EQ(1, one->awards[0].type);
    EXPECT_EQ(20, one->awards[0].size);
    EXPECT_EQ(0, one->awards[1].type);  // no "type_2": an empty slot
    EXPECT_EQ(nullptr, vip->getVipCfg(3));
    engine::CCArray* rows = vip->getVipCfgs();
    ASSERT_EQ(2u, rows->count());
    EXPECT_EQ(2u, static_cast<VipModel::VipCfg*>(rows->objectAtIndex(1))->id);
    EXPECT_FALSE(vip->loadVipInfo(nullptr));
    EXPECT_FALSE(vip->loadVipInfo(""));
    EXPECT_FALSE(vip->loadVipInfo("/nonexistent/vip_info.xml"));
    EXPECT_NE(nullptr, vip->getVipCfg(1));  // a file that does not load leaves the table as it was
}

TEST_F(VipModelTest, PrivilegesFollowThePlayersLevel) {
    setVip(0);  // no row for level 0: nothing extra
    EXPECT_EQ(0, vip->getEnergyCount());
    EXPECT_EQ(0, vip->getRoleAlkDef());
    EXPECT_EQ(0, vip->getPhysicalExtra());
    ConfigDataManager* config = ConfigDataManager::getInstance();
    EXPECT_EQ(10, DataManager::getItemMaxUse(config->getGameItemCfg(5001)));

    setVip(1);
    EXPECT_EQ(2, vip->getEnergyCount());
    EXPECT_EQ(3, vip->getPhysicalCount());
    EXPECT_EQ(10, vip->getRoleAlkDef());
    EXPECT_EQ(5, vip->getPhysicalExtra());
    struct Case {
        int item;
        int extra;
    };
    for (const Case& c : {Case{5001, 2}, Case{5002, 4}, Case{5003, 0}}) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(c.extra, vip->getItemExtraUseCount(config->getGameItemCfg(c.item)));
    }
    EXPECT_EQ(0, vip->getItemExtraUseCount(nullptr));
    EXPECT_EQ(6, vip->getItemExtraUseCountOfType(1, 18));
    EXPECT_EQ(7, vip->getItemExtraUseCountOfType(2, 19));
    EXPECT_EQ(0, vip->getItemExtraUseCountOfType(1, 15));
    EXPECT_EQ(0, DataManager::getItemMaxUse(nullptr));
}

TEST_F(VipModelTest, TheAttackAndDefenceBonusIsThatOfTheAskedLevelNotThePlayers) {
    setVip(2);
    EXPECT_EQ(0, vip->getRoleAlkDef());
    struct Case {
        int level;
        int extra;
    };
    for (const Case& c : {Case{1, 10}, Case{2, 0}, Case{3, 0}, Case{0, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(c.extra, vip->getRoleAttackDefenceExtra(c.level));
    }
}

TEST_F(VipModelTest, ShopRowsAreListedByTagInAscendingId) {
    EXPECT_EQ(2, vip->getVipShopItemCountByTag(1));
    EXPECT_EQ(1, vip->getVipShopItemCountByTag(2));
    EXPECT_EQ(0, vip->getVipShopItemCountByTag(3));
    VipModel::VipShopItemCfg* first = vip->getVipShopItemCfgByTag(1, 0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(11u, first->id);
    EXPECT_EQ(1, first->priceType);
    EXPECT_EQ(100, first->srcPrice);
    EXPECT_EQ(80, first->newPrice);
    EXPECT_EQ(1, first->maxBuyCount);  // missing: one purchase
    EXPECT_EQ(5u, first->awards.size());
    VipModel::VipShopItemCfg* second = vip->getVipShopItemCfgByTag(1, 1);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(12u, second->id);
    EXPECT_EQ(3, second->maxBuyCount);
    EXPECT_EQ("mainresource/icon/beCurrent/21.png", second->iconPath);
    EXPECT_EQ(1, vip->getVipShopItemCfgByTag(2, 0)->maxBuyCount);  // 0: one purchase
    EXPECT_EQ(nullptr, vip->getVipShopItemCfgByTag(1, 2));
    EXPECT_EQ(nullptr, vip->getVipShopItemCfgByTag(3, 0));
}

TEST_F(VipModelTest, AwardsShowTheirIconNameAndFrame) {
    struct Case {
        int type, value, size;
        std::string icon, name;
        bool framed;
    };
    const std::vector<Case> cases = {
        {1, 0, 20, "mainresource/icon/beCurrent/1.png", "Gold*20", false},
        {2, 0, 500, "mainresource/icon/beCurrent/2.png", "Money*500", false},
        {3, 1001, 1, ConfigDataManager::getInstance()->getHeroCfg(1001)->icon_path, "Arthur*1", true},
        {4, 2001, 2, ConfigDataManager::getInstance()->getEquipmentCfg(2001)->icon_path, "Sword*2", true},
        {5, 5001, 3, ConfigDataManager::getInstance()->getGameItemCfg(5001)->icon_path, "Potion*3", false},
        {6, 7, 9, "mainresource/icon/beCurrent/21.png", "Lucky Pack", false},
        {3, 9999, 1, "", "", false},
        {6, 9999, 1, "", "", false},
        {0, 0, 0, "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 10000 + c.value);
        VipModel::AwardUnit unit;
        unit.type = c.type;
        unit.value = c.value;
        unit.size = c.size;
        VipModel::AwardShowInfo show = VipModel::getAwardShowInfo(unit);
        EXPECT_EQ(c.icon, show.icon);
        EXPECT_EQ(c.name, show.name);
        EXPECT_EQ(c.framed, !show.frame.empty());
    }
}

engine::CCArray* units(std::initializer_list<std::pair<int, int>> entries) {
    engine::CCArray* list = engine::CCArray::create();
    for (auto [id, size] : entries) {
        engine::CCDictionary* unit = engine::CCDictionary::create();
        unit->setObject(engine::CCInteger::create(id), "id");
        unit->setObject(engine::CCInteger::create(size), "size");
        list->addObject(unit);
    }
    return list;
}

TEST_F(VipModelTest, RewardTextJoinsWhatThePlayerGotAndSkipsUnknownCards) {
    out_base::Knight knight;
    knight.set_id(4);
    knight.set_knight_info_id(1001);
    DataManager::getInstance()->addKnight(knight, 0);
    out_base::Item item;
    item.set_id(21);
    item.set_item_info_id(5001);
    item.set_stack_size(1);
    DataManager::getInstance()->addItem(item);

    engine::CCDictionary* rewards = engine::CCDictionary::create();
    rewards->setObject(units({{4, 1}, {99, 1}}), "knights");
    rewards->setObject(units({}), "equipments");
    rewards->setObject(units({{21, 2}}), "items");
    rewards->setObject(engine::CCInteger::create(30), "gold");
    rewards->setObject(engine::CCInteger::create(500), "money");
    EXPECT_EQ("Gold*30, Money*500, Arthur*1, Potion*2", VipModel::getAwardListText(rewards));

    engine::CCDictionary* moneyOnly = engine::CCDictionary::create();
    moneyOnly->setObject(engine::CCInteger::create(500), "money");
    EXPECT_EQ("Money*500", VipModel::getAwardListText(moneyOnly));
    EXPECT_EQ("", VipModel::getAwardListText(nullptr));
}

TEST_F(VipModelTest, TheSaleWindowIsStored) {
    vip->setShopTime(100, 200);
    EXPECT_EQ(100u, vip->getShopStartTime());
    EXPECT_EQ(200u, vip->getShopEndTime());
    vip->resetStatus();
    EXPECT_EQ(0u, vip->getShopStartTime());
}

}  // namespace
