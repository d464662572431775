#include "PlunderData.h"
#include "NotificationIds.h"

#include "PlunderReceivers.h"
#include "SenderWrapper.h"
#include "brel.pb.h"
#include "testsupport/DemoWorldReplies.h"

namespace gamestate_test {
namespace {

template <class Page>
Page page(uint32_t begin, uint32_t end, int roles, int knights) {
    Page message;
    message.set_ret(0);
    message.set_begin_index(begin);
    message.set_end_index(end);
    for (int i = 0; i < roles; ++i) {
        out_base::PreviewRole* role = message.add_role();
        role->set_id(uint32_t(100 + i));
        role->set_name("R" + std::to_string(i));
    }
    for (int i = 0; i < knights; ++i) {
        out_base::PreviewKnight* knight = message.add_knight();
        knight->set_id(uint32_t(i + 1));
        knight->set_knight_info_id(uint32_t(1001 + i));
    }
    return message;
}

class PlunderDataTest : public DemoWorldTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerPlunderReceivers(dispatcher); }
    void SetUp() override {
        DemoWorldTest::SetUp();
        plunder->reset();
    }
    // The range the next request of that list asks for.
    std::pair<uint32_t, uint32_t> nextRange(int (PlunderData::*request)()) {
        connection.requests.clear();
        EXPECT_EQ(1, (plunder->*request)());
        const uint32_t expected = request == &PlunderData::requestEnemyList ? uint32_t(brel::ID_C2S_GetEnemyRole)
                                                                            : uint32_t(brel::ID_C2S_GetChallengeRole);
        EXPECT_EQ(std::vector<uint32_t>{expected}, connection.commands());
        brel::C2S_GetChallengeRole sent;  // both requests carry the same two fields
        EXPECT_TRUE(sent.ParseFromString(connection.requests.at(0).body));
        return {sent.begin_index(), sent.end_index()};
    }

    PlunderData* plunder = PlunderData::getInstance();
};

TEST_F(PlunderDataTest, AFullPageMovesOnAndAShortOneStartsAgain) {
    using Range = std::pair<uint32_t, uint32_t>;
    EXPECT_EQ(Range(0, 10), nextRange(&PlunderData::requestChallengeList));
    plunder->updateChallengeList(page<brel::S2C_GetChallengeRole>(0, 10, 10, 10));
    EXPECT_EQ(Range(10, 20), nextRange(&PlunderData::requestChallengeList));
    EXPECT_EQ(Range(0, 10), nextRange(&PlunderData::requestEnemyList));  // each list keeps its own range
    plunder->updateChallengeList(page<brel::S2C_GetChallengeRole>(20, 25, 5, 5));
    EXPECT_EQ(Range(0, 10), nextRange(&PlunderData::requestChallengeList));

    deliver(brel::ID_S2C_GetEnemyRole, page<brel::S2C_GetEnemyRole>(0, 10, 10, 10));
    EXPECT_EQ(Range(10, 20), nextRange(&PlunderData::requestEnemyList));
    plunder->reset();
    EXPECT_EQ(Range(0, 10), nextRange(&PlunderData::requestEnemyList));
    EXPECT_EQ((std::vector<int>{kChallengeListChanged, kChallengeListChanged, kEnemyListChanged}), observer.ids());
}

TEST_F(PlunderDataTest, EachReplyReplacesTheListWithItsHeroes) {
    plunder->updateChallengeList(page<brel::S2C_GetChallengeRole>(0, 3, 3, 2));  // one hero short
    ASSERT_EQ(3u, plunder->getRoleList()->size());
    ASSERT_EQ(3u, plunder->getKnightList()->size());
    EXPECT_EQ(1002, plunder->getKnightList()->at(1).getKnightInfoId());
    EXPECT_EQ(0, plunder->getKnightList()->at(2).getKnightInfoId());
    EXPECT_EQ("R2", plunder->findRoleById(102)->getName());
    EXPECT_EQ(nullptr, plunder->findRoleById(7));

    brel::S2C_SearchChallengeRole found;
    found.set_ret(0);
    found.set_name("Zed");
    found.mutable_role()->set_id(55);
    plunder->setSearchResult(found);
    ASSERT_EQ(1u, plunder->getRoleList()->size());
    EXPECT_EQ(55, plunder->getRoleList()->at(0).getId());
    EXPECT_EQ(0, plunder->getKnightList()->at(0).getKnightInfoId());

    deliver(brel::ID_S2C_GetEnemyRole, page<brel::S2C_GetEnemyRole>(0, 0, 0, 0));
    EXPECT_TRUE(plunder->getRoleList()->empty());
    EXPECT_TRUE(plunder->getKnightList()->empty());
    EXPECT_EQ((std::vector<int>{kChallengeListChanged, kSearchResultChanged, kEnemyListChanged}), observer.ids());
    plunder->setSelectedRoleId(55);
    EXPECT_EQ(55, plunder->getSelectedRoleId());
}

TEST_F(PlunderDataTest, TheWorldsEnemiesFillTheList) {
    plunder->requestEnemyList();
    EXPECT_EQ(1, answerRequests());
    const brel::S2C_GetEnemyRole& expected = world.state<brel::S2C_GetEnemyRole>();
    ASSERT_EQ(size_t(expected.role_size()), plunder->getRoleList()->size());
    EXPECT_EQ(expected.role(0).name(), plunder->getRoleList()->at(0).getName());
    EXPECT_EQ(int(expected.knight(1).knight_info_id()), plunder->getKnightList()->at(1).getKnightInfoId());
    EXPECT_EQ(std::vector<int>{kEnemyListChanged}, observer.ids());
}

}  // namespace
}  // namespace gamestate_test
