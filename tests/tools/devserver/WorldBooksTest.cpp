// The demo world keeps its books: for every rule that pays or takes something, what its reply
// announces (the figures the client shows from the answer and from the tables it reads) is what
// the player's records hold afterwards, every record that changed is sent with the reply as it is
// now stored, and nothing changes that the reply does not announce.
#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

using devserver::Frame;
using devserver::World;
using Figures = std::map<std::string, int64_t>;

const char* const kDemoEmail = "demo@cardgame.local";

std::string itemKey(uint32_t itemId) { return "item " + std::to_string(itemId); }

// An attribute of the row of that id in a demo table of the bundle.
int64_t tableValue(const std::string& table, uint32_t id, const char* attribute) {
    tinyxml2::XMLDocument document;
    const std::string file = devserver::SourceDirectories::tables() + "/" + table;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return -1;
    for (const tinyxml2::XMLElement* row = document.RootElement()->FirstChildElement("row"); row;
         row = row->NextSiblingElement("row"))
        if (row->UnsignedAttribute("id") == id) return row->Int64Attribute(attribute);
    return -1;
}

void addRole(Figures& figures, const out_base::Role& role) {
    figures["gold"] = int64_t(role.presented_gold()) + role.purchased_gold();
    figures["money"] = int64_t(role.unsafe_money()) + role.safe_money();
    figures["soul"] = role.soul();
    figures["energy"] = role.energy();
    figures["physical"] = role.physical();
    figures["vip"] = role.vip();
}

void addClan(Figures& figures, const out_base::Sept& sept) {
    figures["honour"] = sept.honour();
    figures["clan contribute"] = sept.contribute();
    figures["own contribute"] = sept.my_contribute();
}

template <class T>
bool parsed(const Frame& frame, T& message) {
    return frame.command == CommandTable::instance().idOf(T::descriptor()->name()) &&
           message.ParseFromString(frame.body);
}

// What the replies tell of the records: the last of each record sent.
Figures toldIn(const World::Replies& replies) {
    Figures told;
    for (const Frame& frame : replies) {
        brel::S2C_GetRole role;
        brel::S2C_Sept sept;
        brel::S2C_VipStatus vip;
        brel::S2C_GetRemainingDuration durations;
        brel::S2C_SetItem set;
        brel::S2C_AddItem added;
        brel::S2C_DelItem removed;
        if (parsed(frame, role)) addRole(told, role.role());
        if (parsed(frame, sept)) addClan(told, sept.sm());
        if (parsed(frame, vip)) told["vip points"] = vip.total_points();
        if (parsed(frame, durations)) told["peace"] = durations.peace_duration();
        if (parsed(frame, set)) told[itemKey(set.item().id())] = set.item().stack_size();
        if (parsed(frame, added))
            for (const auto& item : added.item()) told[itemKey(item.id())] = item.stack_size();
        if (parsed(frame, removed))
            for (uint32_t id : removed.item_id()) told[itemKey(id)] = 0;
    }
    return told;
}

template <class T>
T answerIn(const World::Replies& replies) {
    T answer;
    for (const Frame& frame : replies)
        if (parsed(frame, answer)) return answer;
    ADD_FAILURE() << "no " << T::descriptor()->name() << " among the replies";
    return answer;
}

class WorldBooksTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
        // The demo account plays its own state, as a payment the platform confirms is its own.
        world.setPlayer(world.findAccountByEmail(kDemoEmail)->uuid);
    }

    World::Replies ask(const google::protobuf::Message& request) {
        Frame frame;
        frame.command = CommandTable::instance().idOf(request.GetDescriptor()->name());
        frame.body = request.SerializeAsString();
        return world.answer(frame);
    }

    // The player's records as the world stores them.
    Figures records() {
        Figures figures;
        addRole(figures, world.state<brel::S2C_GetRole>().role());
        addClan(figures, world.state<brel::S2C_Sept>().sm());
        figures["vip points"] = world.state<brel::S2C_VipStatus>().total_points();
        brel::C2S_GetRemainingDuration asked;
        figures["peace"] = answerIn<brel::S2C_GetRemainingDuration>(ask(asked)).peace_duration();
        for (const out_base::Item& item : world.state<brel::S2C_GetItem>().item())
            figures[itemKey(item.id())] = item.stack_size();
        return figures;
    }

    uint32_t heldStack(uint32_t itemInfoId) {
        for (const out_base::Item& item : world.state<brel::S2C_GetItem>().item())
            if (item.item_info_id() == itemInfoId) return item.id();
        return 0;
    }

    World world;
};

// One rule played: `setUp` readies the world, `play` sends the request (or does what the platform
// does) and answers the figures its replies announce as changes, from the reply and the tables the
// client shows them by.
struct Case {
    const char* name;
    std::function<void(World&)> setUp;
    std::function<Figures(WorldBooksTest&, World::Replies&)> play;
};

void PrintTo(const Case& played, std::ostream* out) { *out << played.name; }

class WorldBooksCases : public WorldBooksTest, public ::testing::WithParamInterface<Case> {};

// A figure the records do not hold (a stack used up) is 0.
int64_t valueOf(const Figures& figures, const std::string& key) {
    auto found = figures.find(key);
    return found == figures.end() ? 0 : found->second;
}

Figures changes(const Figures& before, const Figures& after) {
    Figures changed;
    for (const auto& [key, value] : after) {
        auto was = before.find(key);
        const int64_t old = was == before.end() ? 0 : was->second;
        if (value != old) changed[key] = value - old;
    }
    for (const auto& [key, value] : before)
        if (!after.count(key) && value != 0) changed[key] = -value;
    return changed;
}

// The world's clock runs while a shield counts down: its seconds may be one short of a whole.
bool agrees(const std::string& key, int64_t announced, int64_t held) {
    return key == "peace" ? held <= announced && held >= announced - 1 : held == announced;
}

void checkBooks(WorldBooksTest& test, const Case& played) {
    const Figures before = test.records();
    World::Replies replies;
    const Figures announced = played.play(test, replies);
    const Figures after = test.records();
    const Figures changed = changes(before, after);
    const Figures told = toldIn(replies);
    ASSERT_FALSE(announced.empty()) << played.name << ": the reply announces nothing";
    for (const auto& [key, amount] : announced) {
        const auto held = changed.find(key);
        EXPECT_TRUE(agrees(key, amount, held == changed.end() ? 0 : held->second))
            << played.name << ": the reply announces " << key << " " << amount << ", the records changed by "
            << (held == changed.end() ? 0 : held->second);
    }
    for (const auto& [key, amount] : changed) {
        EXPECT_TRUE(announced.count(key)) << played.name << ": " << key << " changed by " << amount << " unannounced";
        const auto sent = told.find(key);
        if (sent == told.end())
            ADD_FAILURE() << played.name << ": " << key << " changed and no record sent tells it";
        else
            EXPECT_TRUE(agrees(key, valueOf(after, key), sent->second))
                << played.name << ": " << key << " is sent as " << sent->second << ", stored " << valueOf(after, key);
    }
}

TEST_P(WorldBooksCases, WhatTheReplyAnnouncesIsWhatTheRecordsHoldAndIsSent) {
    if (GetParam().setUp) GetParam().setUp(world);
    checkBooks(*this, GetParam());
}

Figures rewardsFigures(const google::protobuf::RepeatedPtrField<out_base::ConfigurableActivityReward>& rewards) {
    Figures announced;
    for (const auto& reward : rewards) {
        if (reward.type() == 1) announced["gold"] += reward.size();
        if (reward.type() == 2) announced["money"] += reward.size();
    }
    return announced;
}

const Case kCases[] = {
    {"achievement", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_ReceiveAwardModuleAward claim;
         claim.set_award_info_id(1);
         replies = t.ask(claim);
         const auto answer = answerIn<brel::S2C_ReceiveAwardModuleAward>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         return Figures{{"gold", answer.gold()}};
     }},
    {"configurable activity tier", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_GetConfigurableActivityReward claim;
         claim.set_id(11);
         claim.set_branch_id(1);
         replies = t.ask(claim);
         const auto answer = answerIn<brel::S2C_GetConfigurableActivityReward>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         return rewardsFigures(answer.rewards());
     }},
    {"seven-day gift",
     [](World& world) {
         for (auto& gift : *world.state<brel::S2C_GetSevendayGiftList>().mutable_giftlist())
             if (gift.id() == 2) gift.set_state(1);
     },
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_ReceiveSevendayGift claim;
         claim.set_id(2);
         replies = t.ask(claim);
         EXPECT_EQ(answerIn<brel::S2C_ReceiveSevendayGift>(replies).ret(), brel::RET_OK);
         // The dialog tells the day's gift from its row: day two, money.
         EXPECT_EQ(tableValue("seven_awad_info.xml", 2, "type"), 2);
         return Figures{{"money", tableValue("seven_awad_info.xml", 2, "value")}};
     }},
    {"peace charm",
     [](World& world) {
         World::Replies unused;
         devserver::giveItem(world, 110, 1, unused);
     },
     [](WorldBooksTest& t, World::Replies& replies) {
         const uint32_t charm = t.heldStack(110);
         brel::C2S_UseItem use;
         use.set_item_id(charm);
         replies = t.ask(use);
         EXPECT_EQ(answerIn<brel::S2C_UseItem>(replies).ret(), brel::RET_OK);
         // The page starts its count-down at the item's seconds.
         return Figures{{"peace", tableValue("item_info.xml", 110, "value")}, {itemKey(charm), -1}};
     }},
    // A recovery item adds its value to what it recovers, up to the role's maximum; a money bag its
    // money. The role with its new figures comes before the answer.
    {"energy potion",
     [](World& world) {
         world.state<brel::S2C_GetRole>().mutable_role()->set_energy(0);
         World::Replies unused;
         devserver::giveItem(world, 5002, 1, unused);
     },
     [](WorldBooksTest& t, World::Replies& replies) {
         const uint32_t potion = t.heldStack(5002);
         brel::C2S_UseItem use;
         use.set_item_id(potion);
         replies = t.ask(use);
         EXPECT_EQ(answerIn<brel::S2C_UseItem>(replies).ret(), brel::RET_OK);
         return Figures{{"energy", tableValue("item_info.xml", 5002, "value")}, {itemKey(potion), -1}};
     }},
    {"stamina potion",
     [](World& world) {
         world.state<brel::S2C_GetRole>().mutable_role()->set_physical(0);
         World::Replies unused;
         devserver::giveItem(world, 5003, 1, unused);
     },
     [](WorldBooksTest& t, World::Replies& replies) {
         const uint32_t potion = t.heldStack(5003);
         brel::C2S_UseItem use;
         use.set_item_id(potion);
         replies = t.ask(use);
         EXPECT_EQ(answerIn<brel::S2C_UseItem>(replies).ret(), brel::RET_OK);
         return Figures{{"physical", tableValue("item_info.xml", 5003, "value")}, {itemKey(potion), -1}};
     }},
    {"money bag",
     [](World& world) {
         World::Replies unused;
         devserver::giveItem(world, 107, 1, unused);
     },
     [](WorldBooksTest& t, World::Replies& replies) {
         const uint32_t bag = t.heldStack(107);
         brel::C2S_UseItem use;
         use.set_item_id(bag);
         replies = t.ask(use);
         EXPECT_EQ(answerIn<brel::S2C_UseItem>(replies).ret(), brel::RET_OK);
         return Figures{{"money", tableValue("item_info.xml", 107, "value")}, {itemKey(bag), -1}};
     }},
    {"rotary table, ten draws", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         const uint32_t tickets = t.heldStack(3011);
         brel::C2S_DrawTurnTableInfo draw;
         draw.set_type(1);
         draw.set_draw_type(2);
         draw.set_item_id(tickets);
         replies = t.ask(draw);
         const auto answer = answerIn<brel::S2C_DrawTurnTableInfo>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         EXPECT_EQ(answer.award_list_size(), 10) << "one award a draw";
         Figures announced{{itemKey(tickets), -10}};
         for (const auto& award : answer.award_list()) {
             if (award.gold()) announced["gold"] += award.gold();
             if (award.money()) announced["money"] += award.money();
             if (award.has_item()) announced[itemKey(award.item().id())] += award.item().size();
         }
         return announced;
     }},
    {"clan technology level", [](World& world) { world.state<brel::S2C_Sept>().mutable_sm()->set_honour(500); },
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_UpgradeSeptTechnology upgrade;
         upgrade.set_tech_id(1);
         replies = t.ask(upgrade);
         const auto answer = answerIn<brel::S2C_UpgradeSeptTechnology>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         EXPECT_EQ(answer.tech().info_id(), 102u);
         // The dialog names the next level's need: level 2's row.
         return Figures{{"honour", -tableValue("sept_tech.xml", 102, "tech_upgrade_honor")}};
     }},
    {"clan technology income",
     [](World& world) {
         auto& list = world.state<brel::S2C_GetSeptTechnologyList>();
         auto* income = list.add_techlist();
         income->set_tech_id(4);
         income->set_info_id(402);
         income->set_is_active(1);
     },
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_ReceiveSeptTechnologyMoney collect;
         collect.set_tech_id(4);
         replies = t.ask(collect);
         const auto answer = answerIn<brel::S2C_ReceiveSeptTechnologyMoney>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         return Figures{{"money", answer.money()}};
     }},
    {"payment of 98 yuan", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         const int64_t points = t.world.state<brel::S2C_VipStatus>().total_points();
         const int64_t vip = t.world.state<brel::S2C_GetRole>().role().vip();
         const int64_t gold = tableValue("recharge_info.xml", 3, "recharge_gold");
         devserver::creditRecharge(t.world, t.world.findAccountByEmail(kDemoEmail)->uuid, "order", 98, replies);
         // The VIP page shows the highest level whose need the points meet.
         int64_t level = 0;
         for (uint32_t next = 1; tableValue("vip_info.xml", next, "need_recharge") >= 0; ++next)
             if (tableValue("vip_info.xml", next, "need_recharge") <= points + gold) level = next;
         EXPECT_GT(level, vip) << "the payment reaches a higher level";
         return Figures{{"gold", gold + tableValue("recharge_info.xml", 3, "gift_gold")},
                        {"vip points", gold},
                        {"vip", level - vip}};
     }},
    {"world boss award", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_GetWorldBossBattleLastAward claim;
         replies = t.ask(claim);
         const auto answer = answerIn<brel::S2C_GetWorldBossBattleLastAward>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         Figures announced{{"money", answer.rank_money()}, {"soul", answer.rank_soul()}};
         for (const auto& unit : answer.rank_items()) announced[itemKey(unit.id())] += unit.size();
         return announced;
     }},
    {"clan boss award", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_GetSeptBossBattleLastAward claim;
         replies = t.ask(claim);
         const auto answer = answerIn<brel::S2C_GetSeptBossBattleLastAward>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         return Figures{{"money", answer.rank_money()}, {itemKey(answer.rank_item_id()), answer.rank_item_size()}};
     }},
    {"arena award", [](World& world) { world.state<brel::S2C_GetArenaAward>().set_arena_award_info_id(1); },
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_ReceiveArenaAward claim;
         replies = t.ask(claim);
         const auto answer = answerIn<brel::S2C_ReceiveArenaAward>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         return Figures{{"money", answer.money()}, {itemKey(answer.item_id()), answer.item_size()}};
     }},
    {"shop purchase", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_PurchaseItem buy;
         buy.set_item_info_id(5001);
         buy.set_size(2);
         buy.set_purchase_type(1);
         replies = t.ask(buy);
         EXPECT_EQ(answerIn<brel::S2C_PurchaseItem>(replies).ret(), brel::RET_OK);
         const uint32_t potions = t.heldStack(5001);
         EXPECT_EQ(tableValue("item_info.xml", 5001, "price_type"), 1);
         return Figures{{"gold", -2 * tableValue("item_info.xml", 5001, "price")}, {itemKey(potions), 2}};
     }},
    {"treasure box", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_FinishActivity open;
         open.set_activity_info_id(301);
         replies = t.ask(open);
         const auto answer = answerIn<brel::S2C_FinishActivity>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         // The box costs the price its row names and pays the gold the answer tells.
         return Figures{{"gold", int64_t(answer.gold()) - tableValue("activity_info.xml", 301, "value_1")}};
     }},
    {"daily activity box", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_GetDailyLiveAward take;
         take.set_daily_award_id(1);
         replies = t.ask(take);
         const auto answer = answerIn<brel::S2C_GetDailyLiveAward>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         return Figures{{"gold", answer.gold()}};
     }},
    {"beauty play", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_PlayBeauty play;
         play.set_id(1);
         replies = t.ask(play);
         const auto answer = answerIn<brel::S2C_PlayBeauty>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         return Figures{{"money", answer.money()}};
     }},
    {"money tree watering", nullptr,
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_WaterMoneyTree water;
         water.set_dst_role_id(20001);
         replies = t.ask(water);
         const auto answer = answerIn<brel::S2C_WaterMoneyTree>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         return Figures{{"money", answer.money()}};
     }},
    {"clan point battle award", [](World& world) { world.state<brel::S2C_GetSeptPointBattleInfo>().set_is_award(1); },
     [](WorldBooksTest& t, World::Replies& replies) {
         brel::C2S_RecvSeptPointAward claim;
         replies = t.ask(claim);
         const auto answer = answerIn<brel::S2C_RecvSeptPointAward>(replies);
         EXPECT_EQ(answer.ret(), brel::RET_OK);
         Figures announced{{"money", answer.rank_money()}};
         if (answer.rank_soul()) announced["soul"] = answer.rank_soul();
         if (answer.rank_item_size()) announced[itemKey(answer.rank_item_id())] = answer.rank_item_size();
         return announced;
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryPayingRule, WorldBooksCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

}  // namespace
