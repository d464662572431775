#include "FriendReceivers.h"
#include "NotificationIds.h"

#include "BuddyDataManager.h"
#include "BuddyRoleInfo.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "SharedRecords.h"
#include "brel.pb.h"
#include "cocoa/CCInteger.h"
#include "testsupport/GameStateFixture.h"

namespace gamestate_test {
namespace {

void buddy(out_base::Friend* record, uint32_t id, uint32_t hero = 0) {
    record->set_id(id);
    record->set_name("f" + std::to_string(id));
    record->set_first_hero_info_id(hero);
}

class FriendReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerFriendReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        DataManager::getInstance()->getRoleInfo().id = 5;
    }
    void TearDown() override {
        buddies->clearFriends();
        buddies->clearSearchResults();
        buddies->setSearchRange(0, 10);
        GameStateTest::TearDown();
    }
    BuddyDataManager* buddies = BuddyDataManager::getInstance();
};

TEST_F(FriendReceiversTest, TheFriendListAsksForEveryMoneyTree) {
    brel::S2C_GetFriendList list;
    buddy(list.add_friend_(), 8, 0);
    buddy(list.add_friend_(), 9, 44);
    buddy(list.add_friend_(), 8, 1);  // listed once
    deliver(brel::ID_S2C_GetFriendList, list);
    ASSERT_EQ(2u, buddies->getBuddyCount());
    EXPECT_EQ(13, buddies->getBuddyAt(0)->getFirstHeroInfoId());  // no hero: hero 13
    EXPECT_EQ(44, buddies->findBuddyById(9)->getFirstHeroInfoId());
    ASSERT_EQ(std::vector<uint32_t>{brel::ID_C2S_GetMoneyTreeInfo}, connection.commands());
    brel::C2S_GetMoneyTreeInfo request;
    ASSERT_TRUE(request.ParseFromString(connection.requests[0].body));
    EXPECT_EQ((std::vector<uint32_t>{5, 8, 9}),
              std::vector<uint32_t>(request.role_id().begin(), request.role_id().end()));

    // Each post carries the friends as they stand after the change.
    std::vector<std::vector<int>> carried;
    observer.inspect = [&](const NotificationMsg& message) {
        std::vector<int> ids;
        if (auto* friends = static_cast<SharedRecords<const BuddyInfo>*>(message.data))
            for (const BuddyDataManager::Entry& entry : friends->entries()) ids.push_back(entry->getId());
        carried.push_back(ids);
    };
    BuddyDataManager::Entry kept = buddies->findBuddyById(9);
    brel::S2C_DeleteFriend gone;
    gone.set_id(9);
    deliver(brel::ID_S2C_DeleteFriend, gone);
    deliver(brel::ID_S2C_DeleteFriend, gone);  // not listed: nothing
    EXPECT_EQ(1u, buddies->getBuddyCount());
    EXPECT_EQ("f9", kept->getName());
    brel::S2C_AddFriend again;
    buddy(again.mutable_friend_(), 8);
    connection.requests.clear();
    deliver(brel::ID_S2C_AddFriend, again);
    EXPECT_EQ(1u, buddies->getBuddyCount());
    EXPECT_EQ(std::vector<uint32_t>{brel::ID_C2S_Flush}, connection.commands());
    EXPECT_EQ((std::vector<int>{kFriendsChanged, kFriendsChanged, kFriendsChanged}), observer.ids());
    brel::S2C_AddFriend another;
    buddy(another.mutable_friend_(), 10);
    deliver(brel::ID_S2C_AddFriend, another);
    EXPECT_EQ((std::vector<std::vector<int>>{{8}, {8}, {8}, {8, 10}}), carried);
}

TEST_F(FriendReceiversTest, SuggestionPagesMoveOnOnlyWhenFull) {
    struct Case {
        int friends;
        uint32_t end;
        int nextBegin, nextEnd;
    };
    const Case cases[] = {{10, 20, 20, 30}, {9, 20, 0, 10}, {0, 30, 0, 10}};
    for (const Case& c : cases) {
        brel::S2C_GetSearchFriendList page;
        page.set_ret(0);
        page.set_begin_index(c.end - 10);
        page.set_end_index(c.end);
        for (int i = 0; i < c.friends; ++i) buddy(page.add_friend_(), uint32_t(100 + i));
        deliver(brel::ID_S2C_GetSearchFriendList, page);
        EXPECT_EQ(size_t(c.friends), buddies->getSearchFriendList().size());
        EXPECT_EQ(c.nextBegin, buddies->getSearchBeginIndex()) << c.friends;
        EXPECT_EQ(c.nextEnd, buddies->getSearchEndIndex()) << c.friends;
    }
}

TEST_F(FriendReceiversTest, RequestsReportTheirResults) {
    brel::S2C_SearchFriend found;
    found.set_ret(0);
    buddy(found.add_friend_(), 31);
    deliver(brel::ID_S2C_SearchFriend, found);
    brel::S2C_RequestAddFriend refused;
    refused.set_ret(4);
    refused.set_id(31);
    deliver(brel::ID_S2C_RequestAddFriend, refused);  // reported, and the suggestion still goes
    EXPECT_TRUE(buddies->getSearchFriendList().empty());
    brel::S2C_ConfirmAddFriend confirm;
    confirm.set_ret(2);
    deliver(brel::ID_S2C_ConfirmAddFriend, confirm);
    brel::S2C_LeaveMessage left;
    left.set_ret(0);
    left.set_id(31);
    deliver(brel::ID_S2C_LeaveMessage, left);
    ASSERT_EQ((std::vector<int>{kFriendSearchAnswered, kFriendRequestAnswered, kFriendConfirmed, kMessageLeft}),
              observer.ids());
    EXPECT_EQ(2, static_cast<engine::CCInteger*>(observer.posted[2].first)->getValue());
    EXPECT_EQ(31, static_cast<engine::CCInteger*>(observer.posted[3].second)->getValue());
    EXPECT_EQ(std::vector<int>{4}, ui.errors);  // the refused confirmation shows its own text
    EXPECT_EQ(3u, ui.tips.size());
    EXPECT_EQ(1, ui.loadingPageHidden);
}

TEST_F(FriendReceiversTest, LineUpsComeWithTheirOwnCards) {
    brel::S2C_GetArenaRoleLineUp reply;
    reply.set_ret(0);
    out_base::FriendRole* role = reply.mutable_role();
    role->set_id(3);
    role->set_name("Opp");
    role->set_level(20);
    out_base::FriendSlot* slot = role->add_slot();
    slot->set_slot(1);
    slot->mutable_knight()->set_id(70);
    slot->mutable_weapon()->set_id(71);
    deliver(brel::ID_S2C_GetArenaRoleLineUp, reply);
    brel::S2C_GetFriendRole friendRole;
    friendRole.set_ret(0);
    friendRole.mutable_role()->CopyFrom(*role);
    deliver(brel::ID_S2C_GetFriendRole, friendRole);
    ASSERT_EQ((std::vector<int>{kArenaRoleLineUp, kFriendRoleArrived}), observer.ids());
    auto* lineUp = dynamic_cast<BuddyRoleInfo*>(observer.posted[0].first);
    ASSERT_NE(nullptr, lineUp);
    EXPECT_EQ("Opp", lineUp->getName());
    ASSERT_EQ(1u, lineUp->getSlotCount());
    EXPECT_EQ(70u, lineUp->getSlotAt(0)->getKnightInfo()->id);
    EXPECT_EQ(71u, lineUp->getSlotAt(0)->getWeaponInfo()->id);
    EXPECT_EQ(nullptr, lineUp->getSlotAt(0)->getArmorInfo());
    EXPECT_EQ(nullptr, lineUp->getSlotAt(1));
}

}  // namespace
}  // namespace gamestate_test
