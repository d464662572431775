// The demo world's long lists: a request for more rows than one frame carries is answered with the
// rows that fit, the end it tells being the row after the last one sent, so that the next request
// from there goes on where the answer stopped; no answer is over the protocol's frame limit.
#include "CommandTable.h"
#include "brel.pb.h"
#include "devserver/GameServer.h"
#include "devserver/SourceDirectories.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using devserver::Frame;
using devserver::GameServer;
using devserver::World;

const int kRows = 10005;

class ListPagingTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.load(devserver::SourceDirectories::world(), devserver::WorldSwitches(), error)) << error;
        devserver::addWorldRules(world);
    }

    // The one reply of that name; every reply within the frame limit.
    template <class Reply>
    Reply ask(const google::protobuf::Message& request) {
        Frame frame;
        frame.command = CommandTable::instance().idOf(request.GetDescriptor()->name());
        frame.body = request.SerializeAsString();
        Reply reply;
        for (const Frame& sent : world.answer(frame)) {
            EXPECT_TRUE(GameServer::fitsFrame(sent.body.size())) << sent.body.size() << " bytes";
            if (sent.command == CommandTable::instance().idOf(Reply::descriptor()->name()))
                EXPECT_TRUE(reply.ParseFromString(sent.body));
        }
        return reply;
    }

    static std::string nameOf(int row) { return "Player number " + std::to_string(row) + " of the long list"; }

    World world;
};

// Pages of the clan's members and of the raiders, asked from where each answer stopped, bring every
// row once and in order.
TEST_F(ListPagingTest, ALongListComesInPagesThatEachFitOneFrame) {
    auto& members = *world.state<brel::S2C_GetSeptMemberList>().mutable_sm();
    auto& enemies = world.state<brel::S2C_GetEnemyRole>();
    members.Clear();
    enemies.clear_role();
    enemies.clear_knight();
    for (int i = 0; i < kRows; ++i) {
        out_base::SeptMember& member = *members.Add();
        devserver::fillRequired(member);
        member.set_id(uint32_t(50000 + i));
        member.set_name(nameOf(i));
        out_base::PreviewRole& raider = *enemies.add_role();
        devserver::fillRequired(raider);
        raider.set_id(uint32_t(50000 + i));
        raider.set_name(nameOf(i));
        devserver::fillRequired(*enemies.add_knight());
    }

    int pages = 0;
    for (uint32_t start = 0; start < uint32_t(kRows); ++pages) {
        brel::C2S_GetSeptMemberList request;
        request.set_start_index(start);
        request.set_end_index(uint32_t(kRows) * 2);
        request.set_type(1);
        const auto page = ask<brel::S2C_GetSeptMemberList>(request);
        ASSERT_GT(page.sm_size(), 0) << "from row " << start;
        EXPECT_EQ(page.start_index(), start);
        EXPECT_EQ(page.end_index(), start + uint32_t(page.sm_size()));
        for (int i = 0; i < page.sm_size(); ++i) ASSERT_EQ(page.sm(i).name(), nameOf(int(start) + i));
        start = page.end_index();
    }
    EXPECT_GT(pages, 1) << "the whole list is over one frame";

    uint32_t begin = 0;
    while (begin < uint32_t(kRows)) {
        brel::C2S_GetEnemyRole request;
        request.set_begin_index(begin);
        request.set_end_index(uint32_t(kRows));
        const auto page = ask<brel::S2C_GetEnemyRole>(request);
        ASSERT_GT(page.role_size(), 0) << "from row " << begin;
        EXPECT_EQ(page.knight_size(), page.role_size()) << "each raider with his knight";
        EXPECT_EQ(page.end_index(), begin + uint32_t(page.role_size()));
        EXPECT_EQ(page.role(0).name(), nameOf(int(begin)));
        begin = page.end_index();
    }

    // A window within one frame is answered as asked.
    brel::C2S_GetEnemyRole few;
    few.set_begin_index(10);
    few.set_end_index(20);
    const auto page = ask<brel::S2C_GetEnemyRole>(few);
    EXPECT_EQ(page.role_size(), 10);
    EXPECT_EQ(page.end_index(), 20u);
}

// The clan list and the clan's event log say where a page that one frame cut short stopped.
TEST_F(ListPagingTest, TheClanListAndTheEventLogStopWhereTheFrameEnds) {
    auto& clans = world.state<brel::S2C_GetSeptList>();
    auto& log = world.state<brel::S2C_GetSeptEventList>();
    clans.clear_sept();
    log.clear_list();
    for (int i = 0; i < kRows; ++i) {
        out_base::SeptInfo& clan = *clans.add_sept();
        devserver::fillRequired(clan);
        clan.set_id(uint32_t(i));
        clan.set_name(nameOf(i));
        auto& event = *log.add_list();
        devserver::fillRequired(event);
        event.set_time(uint32_t(i));
        event.add_info(nameOf(i));
    }
    brel::C2S_GetSeptList list;
    list.set_start_index(0);
    list.set_end_index(uint32_t(kRows));
    const auto clansPage = ask<brel::S2C_GetSeptList>(list);
    ASSERT_GT(clansPage.sept_size(), 0);
    EXPECT_LT(clansPage.sept_size(), kRows);
    EXPECT_EQ(clansPage.end_index(), uint32_t(clansPage.sept_size()));

    brel::C2S_GetSeptEventList events;
    events.set_start_index(0);
    events.set_end_index(uint32_t(kRows));
    const auto eventsPage = ask<brel::S2C_GetSeptEventList>(events);
    ASSERT_GT(eventsPage.list_size(), 0);
    EXPECT_LT(eventsPage.list_size(), kRows);
    EXPECT_EQ(eventsPage.end_index(), uint32_t(eventsPage.list_size()));
    EXPECT_FALSE(eventsPage.is_end());
}

}  // namespace
