// Each account of the demo world keeps its own role: its id, name, level, gold and line-up, also
// while two clients play two accounts at once (the state is the connection's, not the last
// login's); a payment is the paying account's.
#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using devserver::Frame;
using devserver::World;

struct Account {
    const char* email;
    const char* password;
    const char* name;
    uint32_t roleId;
    uint32_t level;
    uint32_t gold;             // purchased and presented
    uint32_t firstKnightInfo;  // the knight in the line-up's first slot
    int lineupSize;
};

const Account kAccounts[] = {
    {"demo@cardgame.local", "demo-pass", "Aldric", 10001, 12, 350, 1001, 3},
    {"veteran@cardgame.local", "veteran-45", "Wulfric", 11002, 50, 10000, 1005, 5},
    {"elder@cardgame.local", "elder-60", "Eldrid", 11003, 60, 12000, 1004, 3},
};

class DemoAccountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
    }

    World::Replies ask(size_t connection, const google::protobuf::Message& request) {
        Frame frame;
        frame.command = CommandTable::instance().idOf(request.GetDescriptor()->name());
        frame.body = request.SerializeAsString();
        frame.connection = connection;
        return world.answer(frame);
    }

    // Logs the account in on the connection with a token of the account service.
    bool login(size_t connection, const Account& account) {
        const devserver::WorldAccount* found = world.findAccountByEmail(account.email);
        if (!found) return false;
        brel::C2S_Login request;
        request.set_token(world.issueToken(found->uuid, account.password));
        request.set_is_normal(true);
        brel::S2C_Login answer;
        const World::Replies replies = ask(connection, request);
        return replies.size() == 1 && answer.ParseFromString(replies[0].body) && answer.ret() == brel::RET_OK &&
               answer.role_id_size() == 1 && answer.role_id(0) == account.roleId;
    }

    // The message of that type among the replies; false when none is.
    template <class T>
    static bool find(const World::Replies& replies, T& message) {
        const uint32_t command = CommandTable::instance().idOf(T::descriptor()->name());
        for (const Frame& reply : replies)
            if (reply.command == command) return message.ParseFromString(reply.body);
        return false;
    }

    // What the client's refresh shows on the connection, checked against the account.
    void expectOwnRole(size_t connection, const Account& account) {
        brel::C2S_Flush refresh;
        devserver::fillRequired(refresh);
        refresh.set_is_get_role(true);
        refresh.set_is_get_card(true);
        refresh.set_is_get_slot(true);
        const World::Replies replies = ask(connection, refresh);
        brel::S2C_GetRole role;
        brel::S2C_GetCard cards;
        brel::S2C_GetSlotList slots;
        ASSERT_TRUE(find(replies, role) && find(replies, cards) && find(replies, slots)) << account.email;
        EXPECT_EQ(role.role().name(), account.name) << account.email;
        EXPECT_EQ(role.role().id(), account.roleId) << account.email;
        EXPECT_EQ(role.role().level(), account.level) << account.email;
        EXPECT_EQ(role.role().purchased_gold() + role.role().presented_gold(), account.gold) << account.email;
        int filled = 0;
        for (const auto& slot : slots.slot()) filled += slot.knight_id() != 0;
        EXPECT_EQ(filled, account.lineupSize) << account.email;
        ASSERT_GT(slots.slot_size(), 0) << account.email;
        uint32_t firstInfo = 0;
        for (const auto& knight : cards.equipped_knight())
            if (knight.id() == slots.slot(0).knight_id()) firstInfo = knight.knight_info_id();
        EXPECT_EQ(firstInfo, account.firstKnightInfo) << account.email;
    }

    World world;
};

// Three clients, one account each, logged in one after the other and then asking in turn: each is
// answered with its own account's role, not the one that logged in last.
TEST_F(DemoAccountsTest, EachConnectionIsAnsweredWithItsOwnAccountsRole) {
    for (size_t i = 0; i < std::size(kAccounts); ++i) ASSERT_TRUE(login(i + 1, kAccounts[i])) << kAccounts[i].email;
    for (size_t i = 0; i < std::size(kAccounts); ++i) expectOwnRole(i + 1, kAccounts[i]);
    // Logging in again elsewhere changes nothing for the others.
    ASSERT_TRUE(login(4, kAccounts[1]));
    expectOwnRole(1, kAccounts[0]);
    expectOwnRole(3, kAccounts[2]);
}

// A text of the shared state that names the demo role (the master of its clan) reads as the
// playing role's name for a player of that clan; to a player outside it the master is another.
TEST_F(DemoAccountsTest, TheSharedClanNamesThePlayingRoleOnlyToItsMembers) {
    for (size_t i = 0; i < std::size(kAccounts); ++i) {
        ASSERT_TRUE(login(i + 1, kAccounts[i]));
        brel::C2S_Select select;
        select.set_role_id(kAccounts[i].roleId);
        brel::S2C_Sept clan;
        ASSERT_TRUE(find(ask(i + 1, select), clan)) << kAccounts[i].email;
        const bool member = clan.sm().id() != 0;
        EXPECT_EQ(member, std::string(kAccounts[i].email) != "elder@cardgame.local") << kAccounts[i].email;
        if (member) EXPECT_EQ(clan.sm().master(), kAccounts[i].name);
        if (member) EXPECT_EQ(clan.sm().vice(), "Brenna") << "another member's name is left as it is";
        brel::S2C_GetSeptList list;
        brel::C2S_GetSeptList firstTen;
        firstTen.set_start_index(0);
        firstTen.set_end_index(10);
        ASSERT_TRUE(find(ask(i + 1, firstTen), list)) << kAccounts[i].email;
        ASSERT_GT(list.sept_size(), 0);
        EXPECT_EQ(list.sept(0).master(), member ? kAccounts[i].name : "Aldric") << kAccounts[i].email;
    }
}

// The shared state writes the player's rows (its clan's master, its arena record) under the demo
// role's id: each account reads them under its own role's id, as the rules that find them do.
TEST_F(DemoAccountsTest, TheSharedRowsOfThePlayerCarryTheAccountsOwnRoleId) {
    for (size_t i = 0; i < std::size(kAccounts); ++i) {
        ASSERT_TRUE(login(i + 1, kAccounts[i])) << kAccounts[i].email;
        brel::C2S_Flush refresh;
        devserver::fillRequired(refresh);
        refresh.set_is_get_arena(true);
        brel::S2C_GetArena arena;
        ASSERT_TRUE(find(ask(i + 1, refresh), arena)) << kAccounts[i].email;
        EXPECT_EQ(arena.arena().role_id(), kAccounts[i].roleId) << kAccounts[i].email;
    }
    // The veteran plays in the shared clan, as its master.
    brel::C2S_GetSeptMemberList members;
    devserver::fillRequired(members);
    members.set_end_index(100);
    brel::S2C_GetSeptMemberList list;
    ASSERT_TRUE(find(ask(2, members), list));
    std::vector<uint32_t> masters;
    for (const auto& member : list.sm())
        if (member.position() == 1) masters.push_back(member.id());
    EXPECT_EQ(masters, std::vector<uint32_t>{kAccounts[1].roleId});
}

// A paid order is the paying account's: its role gets the gold and the recharge, and only the
// connection it plays on is told (its role, its VIP standing, then the processed order), not the
// account that logged in last.
TEST_F(DemoAccountsTest, APaymentIsCreditedToThePayingAccountAndToldToItsConnectionOnly) {
    ASSERT_TRUE(login(1, kAccounts[0]));
    ASSERT_TRUE(login(2, kAccounts[1]));
    const devserver::WorldAccount* payer = world.findAccountByEmail(kAccounts[0].email);
    ASSERT_NE(payer, nullptr);
    World::Replies frames;
    EXPECT_EQ(devserver::creditRecharge(world, payer->uuid, "order-1", 6, frames), std::vector<size_t>{1});
    std::vector<uint32_t> commands;
    for (const Frame& frame : frames) commands.push_back(frame.command);
    EXPECT_EQ(commands,
              (std::vector<uint32_t>{brel::ID_S2C_GetRole, brel::ID_S2C_VipStatus, brel::ID_S2C_ProcessOrder}));
    brel::S2C_GetRole told;
    ASSERT_TRUE(find(frames, told));
    EXPECT_EQ(told.role().name(), "Aldric");
    EXPECT_EQ(told.role().recharge_count(), 1u);
    // The offer of 6 yuan: 60 gold and 6 on top.
    Account paid = kAccounts[0];
    paid.gold += 66;
    expectOwnRole(1, paid);
    expectOwnRole(2, kAccounts[1]);
    // An order of nobody's is credited to no one.
    frames.clear();
    EXPECT_TRUE(devserver::creditRecharge(world, "no-such-account", "order-2", 6, frames).empty());
    EXPECT_TRUE(frames.empty());
    expectOwnRole(1, paid);
}

// The veteran holds a knight at his highest level whose table names a next form, and the items it
// takes: reincarnated with them, he turns into that form at level 1.
TEST_F(DemoAccountsTest, TheVeteransTopPercivalIsRebornWithTheBagsPills) {
    ASSERT_TRUE(login(1, kAccounts[1]));
    brel::C2S_Reincarnate request;
    request.set_target_card_id(8);
    request.set_source_item_id(118);
    const World::Replies replies = ask(1, request);
    brel::S2C_Reincarnate answer;
    ASSERT_TRUE(find(replies, answer));
    EXPECT_EQ(answer.ret(), brel::RET_OK);
    EXPECT_EQ(answer.old_target_card_info_id(), 1004u);
    EXPECT_EQ(answer.source_item_info_id(), 109u);
    brel::S2C_SetCard changed;
    ASSERT_TRUE(find(replies, changed));
    ASSERT_TRUE(changed.has_unequipped_knight());
    EXPECT_EQ(changed.unequipped_knight().knight_info_id(), 1013u);
    EXPECT_EQ(changed.unequipped_knight().level(), 1u);
}

}  // namespace
