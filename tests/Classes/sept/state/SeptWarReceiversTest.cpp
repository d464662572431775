#include "SeptWarReceivers.h"
#include "NotificationIds.h"

#include "ISeptBattles.h"
#include "SeptDataManager.h"
#include "SeptServices.h"
#include "SeptSlotManager.h"
#include "SeptTechnologyDataManager.h"
#include "SeptWarSenders.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "SeptBattleDataManager.h"
#include "SeptBossBattleDataManager.h"
#include "WorldAnswers.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

const uint32_t kPlayer = 10001;

struct CountingBattles : ISeptBattles {
    int challenges = 0;
    void playExecuteSeptTask(const brel::S2C_ExecuteSeptTask&) override {}
    void playSeptBattleChallenge(const brel::S2C_SeptBattleChallenge&) override { ++challenges; }
    void playKillSeptBossBattle(const brel::S2C_KillSeptBossBattle&) override {}
    void playKillSeptPoint(const brel::S2C_KillSeptPoint&) override {}
};

void septSlot(out_base::SeptLineup* lineup, uint32_t number, uint32_t role, int knight) {
    out_base::SeptSlot* slot = lineup->add_sept_slot();
    slot->set_role_id(role);
    slot->set_role_name(role ? "r" + std::to_string(role) : "");
    slot->mutable_slot()->set_slot(number);
    if (knight > 0) slot->mutable_slot()->set_knight_id(uint32_t(knight));
}

class SeptWarReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerSeptWarReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        SeptServices::setBattles(&battles);
        DataManager::getInstance()->getRoleInfo().id = kPlayer;
        DataManager::getInstance()->getRoleInfo().name = "Aldric";
    }
    void TearDown() override {
        SeptServices::setBattles(nullptr);
        SeptSlotManager::getInstance()->clear();
        SeptDataManager::getInstance()->reset();
        SeptTechnologyDataManager::getInstance()->clear();
        GameStateTest::TearDown();
    }
    void office(uint32_t position) {
        out_base::Sept record;
        record.set_id(501);
        record.set_position(position);
        SeptDataManager::getInstance()->setSeptInfo(record);
    }
    // Slots 1 (master, taken by 20001), 2 (vice, free), 9 and 10 (ordinary, free) and 11 (ordinary,
    // taken by 20002), in both line-ups.
    void deliverLineups() {
        brel::S2C_GetSeptSlotList list;
        list.set_ret(0);
        for (out_base::SeptLineup* lineup : {list.mutable_attack_lineup(), list.mutable_defend_lineup()}) {
            septSlot(lineup, 11, 20002, 70);
            septSlot(lineup, 9, 0, -1);
            septSlot(lineup, 2, 0, -1);
            septSlot(lineup, 10, 0, -1);
            septSlot(lineup, 1, 20001, 71);
        }
        deliver(brel::ID_S2C_GetSeptSlotList, list);
        brel::S2C_GetSeptSlotCardList cards;
        cards.set_ret(0);
        for (uint32_t id : {70u, 71u}) {
            out_base::Knight* knight = cards.add_attack_equipped_knight();
            knight->set_id(id);
            knight->set_knight_info_id(1001);
        }
        deliver(brel::ID_S2C_GetSeptSlotCardList, cards);
    }
    std::vector<int> numbers(uint32_t type) {
        std::vector<int> out;
        for (unsigned i = 0; SeptSlotManager::getInstance()->getSlotAt(i, type); ++i)
            out.push_back(SeptSlotManager::getInstance()->getSlotAt(i, type)->slot);
        return out;
    }
    CountingBattles battles;
    SeptSlotManager* slots = SeptSlotManager::getInstance();
};

TEST_F(SeptWarReceiversTest, TheFirstFreeSlotOfThePlayersOfficeLeads) {
    struct Case {
        uint32_t office;
        std::vector<int> order;
    };
    const Case cases[] = {
        {0, {10, 1, 2, 11, 9}},  // an ordinary member: the first free ordinary slot to the front
        {2, {2, 1, 11, 10, 9}},  // the vice master: the free reserved slot to the front
        {1, {1, 2, 11, 10, 9}},  // the master's slot is taken by another: the sorted order
    };
    for (const Case& c : cases) {
        office(c.office);
        deliverLineups();
        EXPECT_EQ(c.order, numbers(1)) << c.office;
        EXPECT_EQ(c.order, numbers(2)) << c.office;
    }
    EXPECT_EQ(std::vector<int>(3, kSeptSlotCards), observer.ids());
    // The slot's cards are the clan line-up's copies of its type.
    EXPECT_EQ(71u, slots->findSlot(1, 1)->getKnightInfo()->id);
    EXPECT_EQ(nullptr, slots->findSlot(1, 2)->getKnightInfo());
    EXPECT_EQ(nullptr, slots->findSlot(0, 1));
    EXPECT_EQ(1, slots->findSlot(1, 1)->getPosition());
    EXPECT_EQ(0, slots->findSlot(9, 1)->getPosition());
}

TEST_F(SeptWarReceiversTest, EquippingCopiesTheOwnSlotAndUnequippingTakesTheCopiesOut) {
    office(0);
    deliverLineups();
    DataManager* store = DataManager::getInstance();
    out_base::Knight knight;
    knight.set_id(5);
    knight.set_knight_info_id(1002);
    store->addKnight(knight, 1);
    out_base::Equipment weapon;
    weapon.set_id(6);
    weapon.set_equipment_info_id(2001);
    store->addEquipment(weapon, 1);
    for (uint32_t number : {1u, 2u}) {
        out_base::Slot other;
        other.set_slot(number);
        SlotInfoList::addSlot(other);
    }
    out_base::Slot own;
    own.set_slot(3);
    own.set_knight_id(5);
    own.set_weapon_id(6);
    SlotInfoList::addSlot(own);

    observer.clear();
    brel::S2C_EquipSeptSlot equip;
    equip.set_ret(0);
    equip.set_slot(10);
    equip.set_role_slot(3);
    equip.set_type(2);
    deliver(brel::ID_S2C_EquipSeptSlot, equip);
    EXPECT_EQ((std::vector<int>{kSeptSlotsChanged, kSeptSlotEquipped}), observer.ids());
    SeptSlotInfo* taken = slots->getSlotAt(0, 2);  // the player's own slot leads now
    ASSERT_NE(nullptr, taken);
    EXPECT_EQ(10, taken->slot);
    EXPECT_EQ(kPlayer, taken->getRoleId());
    EXPECT_EQ("Aldric", taken->getRoleName());
    ASSERT_NE(nullptr, taken->getKnightInfo());
    EXPECT_NE(store->findEquippedKnightById(5u), taken->getKnightInfo());  // a copy
    EXPECT_EQ(1002, taken->getKnightInfo()->info_id);
    EXPECT_EQ(6u, taken->getWeaponInfo()->id);
    EXPECT_EQ(nullptr, slots->findSlot(10, 1)->getKnightInfo());  // the attack line-up is apart

    brel::S2C_UnEquipSeptSlot unequip;
    unequip.set_ret(0);
    unequip.set_slot(10);
    unequip.set_type(2);
    deliver(brel::ID_S2C_UnEquipSeptSlot, unequip);
    SeptSlotInfo* freed = slots->findSlot(10, 2);
    EXPECT_EQ(0u, freed->getRoleId());
    EXPECT_EQ(-1, freed->knight_id);
    EXPECT_EQ(2u, freed->type);
    EXPECT_EQ(nullptr, slots->findKnight(5, 2));
    EXPECT_EQ(nullptr, slots->findEquipment(6, 2));
    EXPECT_EQ((std::vector<int>{kSeptSlotsChanged, kSeptSlotEquipped, kSeptSlotsChanged, kSeptSlotUnequipped}),
              observer.ids());
}

TEST_F(SeptWarReceiversTest, ARefusedSlotListLeavesBothLineupsEmpty) {
    office(0);
    deliverLineups();
    brel::S2C_GetSeptSlotList refused;
    refused.set_ret(5);
    refused.mutable_attack_lineup();
    refused.mutable_defend_lineup();
    deliver(brel::ID_S2C_GetSeptSlotList, refused);
    EXPECT_EQ(0u, slots->getAttackSlotCount());
    EXPECT_EQ(nullptr, slots->getSlotAt(0, 2));
    EXPECT_EQ(nullptr, slots->findKnight(70, 1));
    EXPECT_EQ(std::vector<int>{5}, ui.errors);
}

TEST_F(SeptWarReceiversTest, TechnologiesAndTheirTips) {
    brel::S2C_GetSeptTechnologyList list;
    list.set_ret(0);
    list.set_call_num(2);
    for (uint32_t id : {3u, 4u}) {
        out_base::SeptTechnology* technology = list.add_techlist();
        technology->set_tech_id(id);
        technology->set_info_id(301);
        technology->set_is_active(0);
    }
    deliver(brel::ID_S2C_GetSeptTechnologyList, list);
    brel::S2C_UpgradeSeptTechnology upgrade;
    upgrade.set_ret(0);
    upgrade.mutable_tech()->set_tech_id(4);
    upgrade.mutable_tech()->set_info_id(302);
    upgrade.mutable_tech()->set_is_active(1);
    deliver(brel::ID_S2C_UpgradeSeptTechnology, upgrade);
    SeptTechnologyDataManager* technologies = SeptTechnologyDataManager::getInstance();
    EXPECT_EQ(2u, technologies->getCount());
    EXPECT_EQ(302, technologies->findByTechId(4)->getInfoId());
    EXPECT_EQ(2, technologies->getCallNum());
    EXPECT_EQ((std::vector<int>{kSeptTechnologies, kSeptTechnologies}), observer.ids());
    // Each post carries the technologies it changed.
    for (const Posted& posted : observer.posted) EXPECT_EQ(posted.data, technologies);

    brel::S2C_ReceiveSeptTechnologyMoney money;
    money.set_ret(0);
    money.set_money(250);
    deliver(brel::ID_S2C_ReceiveSeptTechnologyMoney, money);
    brel::S2C_ActivateSeptTechnology activated;
    activated.set_ret(0);
    activated.set_tech_id(3);
    deliver(brel::ID_S2C_ActivateSeptTechnology, activated);
    EXPECT_EQ((std::vector<std::string>{"earned 250", "activated 0"}), ui.tips);
    EXPECT_EQ(4, ui.loadingPageHidden);
}

TEST_F(SeptWarReceiversTest, ClanWarRepliesAsDictionaries) {
    brel::S2C_SeptBattlePoint bare;
    bare.set_ret(0);
    out_base::SeptBattlePointInfo* info = bare.add_info();
    info->set_seq(1);
    info->set_id(7);
    info->set_name("Oaks");
    info->set_level(3);
    info->set_state(true);
    info->set_exploit(4);
    info->set_contribute(5);
    deliver(brel::ID_S2C_SeptBattlePoint, bare);
    brel::S2C_SeptBattlePoint named = bare;
    named.set_id(2);
    named.set_name("gate");
    deliver(brel::ID_S2C_SeptBattlePoint, named);
    brel::S2C_SeptBattleChallenge challenge;
    challenge.set_ret(0);
    deliver(brel::ID_S2C_SeptBattleChallenge, challenge);
    deliverBody(brel::ID_S2C_SeptBattleNotify, "not read at all");
    ASSERT_EQ((std::vector<int>{kSeptBattlePoint, kSeptBattlePoint, kSeptBattleChallenge}), observer.ids());
    EXPECT_EQ(1, battles.challenges);

    auto* first = static_cast<engine::CCDictionary*>(observer.posted[0].first);
    EXPECT_EQ(nullptr, first->objectForKey("id"));
    EXPECT_EQ(nullptr, first->objectForKey("name"));
    auto* entries = dynamic_cast<engine::CCArray*>(first->objectForKey("info"));
    ASSERT_NE(nullptr, entries);
    ASSERT_EQ(1u, entries->count());
    auto* entry = static_cast<engine::CCDictionary*>(entries->objectAtIndex(0));
    EXPECT_TRUE(static_cast<engine::CCBool*>(entry->objectForKey("state"))->getValue());
    EXPECT_EQ(5, static_cast<engine::CCInteger*>(entry->objectForKey("contribute"))->getValue());
    EXPECT_EQ(nullptr, entry->objectForKey("level"));
    auto* second = static_cast<engine::CCDictionary*>(observer.posted[1].first);
    EXPECT_EQ(2, static_cast<engine::CCInteger*>(second->objectForKey("id"))->getValue());
}

// The demo world's clan line-ups, technologies, clan boss and point battle fill their stores.
TEST_F(SeptWarReceiversTest, TheDemoWorldsClanWarFillsTheStores) {
    WorldAnswers world;
    std::string error;
    ASSERT_TRUE(world.load(error)) << error;
    office(1);
    SeptWarSenders::sendGetSeptSlotList();
    SeptWarSenders::sendGetSeptSlotCardList();
    SeptWarSenders::sendGetSeptTechnologyList();
    SeptWarSenders::sendGetSeptBossBattleInfo();
    SeptWarSenders::sendGetSeptPointBattleInfo();
    world.answerAll(connection);
    EXPECT_EQ((std::vector<int>{1, 2, 9}), numbers(1));  // the master's free slot leads
    ASSERT_NE(nullptr, slots->findSlot(2, 2)->getKnightInfo());
    EXPECT_EQ(1002, slots->findSlot(2, 2)->getKnightInfo()->info_id);
    EXPECT_EQ("Brenna", slots->findSlot(2, 1)->getRoleName());
    EXPECT_EQ(2u, SeptTechnologyDataManager::getInstance()->getCount());
    EXPECT_EQ(1, SeptTechnologyDataManager::getInstance()->getCallNum());
    EXPECT_TRUE(SeptBossBattleDataManager::getInstance()->getSeptBossBattleInfo()->isAward());
    SeptBattleDataManager* battle = SeptBattleDataManager::getInstance();
    EXPECT_EQ(3600u, battle->getSeptBattleInfo()->getOpenRemainTime());
    EXPECT_TRUE(battle->getSeptBattleInfo()->isJoin());
    ASSERT_NE(nullptr, battle->getPointInfo(1));
    EXPECT_EQ(2, battle->getPointInfo(1)->getSeptNum());
    EXPECT_TRUE(ui.errors.empty());
    SeptBossBattleDataManager::getInstance()->clear();
    battle->reset();
}

}  // namespace
}  // namespace gamestate_test
