#include "SeptReceivers.h"
#include "NotificationIds.h"

#include "ISeptBattles.h"
#include "SeptDataManager.h"
#include "SeptEventDataManager.h"
#include "SeptListDataManager.h"
#include "SeptSenders.h"
#include "SeptServices.h"
#include "SeptTaskDataManager.h"
#include "SenderWrapper.h"
#include <array>

#include "brel.pb.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "testsupport/GameStateFixture.h"
#include "WorldAnswers.h"

namespace gamestate_test {
namespace {

struct RecordingSeptBattles : ISeptBattles {
    std::vector<uint32_t> played;
    void playExecuteSeptTask(const brel::S2C_ExecuteSeptTask& message) override { played.push_back(message.id()); }
    void playSeptBattleChallenge(const brel::S2C_SeptBattleChallenge&) override { played.push_back(0); }
    void playKillSeptBossBattle(const brel::S2C_KillSeptBossBattle&) override { played.push_back(0); }
    void playKillSeptPoint(const brel::S2C_KillSeptPoint&) override { played.push_back(0); }
};

int integerOf(engine::CCObject* object) {
    auto* value = dynamic_cast<engine::CCInteger*>(object);
    return value ? value->getValue() : -1;
}

class SeptReceiversTest : public GameStateTest {
protected:
    void registerReceivers(MessageDispatcher& dispatcher) override { registerSeptReceivers(dispatcher); }
    void SetUp() override {
        GameStateTest::SetUp();
        SeptServices::setBattles(&battles);
    }
    void TearDown() override {
        SeptServices::setBattles(nullptr);
        SeptDataManager::getInstance()->reset();
        SeptDataManager::getInstance()->setCreateCooldown(0);
        SeptListDataManager::getInstance()->clear();
        SeptListDataManager::getInstance()->nextPage();
        SeptTaskDataManager::getInstance()->reset();
        SeptEventDataManager::getInstance()->resetPaging();
        GameStateTest::TearDown();
    }
    void sept(uint32_t id, const char* name = "Iron Oaks") {
        brel::S2C_Sept message;
        out_base::Sept* record = message.mutable_sm();
        record->set_id(id);
        record->set_position(1);
        record->set_name(name);
        record->set_battletime(0);
        record->set_state(0);
        record->set_refresh_task(false);
        deliver(brel::ID_S2C_Sept, message);
    }
    template <class Request>
    Request sent(size_t index) {
        Request request;
        EXPECT_TRUE(request.ParseFromString(connection.requests.at(index).body));
        return request;
    }
    RecordingSeptBattles battles;
    SeptDataManager* septs = SeptDataManager::getInstance();
};

TEST_F(SeptReceiversTest, TheClanRecordAsksForWhatTheClanPagesNeed) {
    sept(0);
    EXPECT_FALSE(septs->hasSept());
    EXPECT_EQ(std::vector<uint32_t>{brel::ID_C2S_GetCreateSeptColdDownTime}, connection.commands());
    ASSERT_EQ(std::vector<int>{kNoSept}, observer.ids());
    EXPECT_EQ(0, integerOf(observer.posted[0].first));

    connection.requests.clear();
    observer.clear();
    sept(501);
    EXPECT_TRUE(septs->hasSept());
    EXPECT_EQ((std::vector<uint32_t>{brel::ID_C2S_GetNotify, brel::ID_C2S_GetRemainingDuration,
                                     brel::ID_C2S_GetSeptMemberList, brel::ID_C2S_GetSeptTask}),
              connection.commands());
    const auto members = sent<brel::C2S_GetSeptMemberList>(2);
    EXPECT_EQ(0u, members.start_index());
    EXPECT_EQ(100u, members.end_index());
    EXPECT_EQ(uint32_t(brel::LIST_ALLMEMBER), members.type());
    EXPECT_EQ(std::vector<int>{kInSept}, observer.ids());

    // Disbanding says what a clan-less record says.
    observer.clear();
    brel::S2C_Disband disband;
    disband.set_ret(0);
    deliver(brel::ID_S2C_Disband, disband);
    ASSERT_EQ(std::vector<int>{kNoSept}, observer.ids());
    EXPECT_EQ(0, integerOf(observer.posted[0].first));
}

TEST_F(SeptReceiversTest, TheMemberListIsRebuiltInOfficeOrder) {
    brel::S2C_GetSeptMemberList list;
    list.set_start_index(0);
    list.set_end_index(100);
    list.set_type(1);
    const std::vector<std::pair<uint32_t, uint32_t>> idsAndPositions = {{4, 0}, {5, 2}, {4, 1}, {6, 0}};
    for (const auto& [id, position] : idsAndPositions) {
        out_base::SeptMember* member = list.add_sm();
        member->set_id(id);
        member->set_name("m");
        member->set_position(position);
        member->set_exploit(id);
        for (auto set : {&out_base::SeptMember::set_contribute, &out_base::SeptMember::set_honour,
                         &out_base::SeptMember::set_level, &out_base::SeptMember::set_min_attack,
                         &out_base::SeptMember::set_max_attack, &out_base::SeptMember::set_min_defence,
                         &out_base::SeptMember::set_max_defence})
            (member->*set)(1);
        member->mutable_pk()->set_id(id);
    }
    deliver(brel::ID_S2C_GetSeptMemberList, list);
    std::vector<int> order;
    for (const auto& member : septs->getMemberList()) order.push_back(member->getId());
    EXPECT_EQ((std::vector<int>{4, 5, 6}), order);  // 4 twice: once, as master
    EXPECT_EQ(std::vector<int>{kSeptMembers}, observer.ids());
}

TEST_F(SeptReceiversTest, TheNoticeFallsBackToTheWelcome) {
    brel::S2C_GetNotify notify;
    notify.set_notify("");
    deliver(brel::ID_S2C_GetNotify, notify);  // no clan yet: nothing kept
    EXPECT_EQ(nullptr, septs->getSeptDetailInfo());
    sept(501);
    deliver(brel::ID_S2C_GetNotify, notify);
    EXPECT_EQ("Welcome to Iron Oaks, #1#!", septs->getSeptDetailInfo()->getNotify());
    EXPECT_EQ((std::vector<int>{kSeptNotifyChanged, kInSept, kSeptNotifyChanged}), observer.ids());
}

// The administration replies: what each asks for again, announces and does to the loading page.
TEST_F(SeptReceiversTest, AdministrationRepliesRefreshTheMembers) {
    struct Case {
        uint32_t command;
        bool ok;
        std::vector<uint32_t> requests;
        std::vector<int> posted;
        int hidden;
        int errors;
    };
    const uint32_t members = brel::ID_C2S_GetSeptMemberList;
    const Case cases[] = {
        {brel::ID_S2C_SetPosition, true, {members}, {1411}, 1, 0},
        {brel::ID_S2C_SetPosition, false, {}, {}, 1, 1},
        {brel::ID_S2C_ResetPosition, true, {members}, {1411}, 1, 0},
        {brel::ID_S2C_ResetPosition, false, {}, {}, 1, 1},
        {brel::ID_S2C_ChangeMaster, true, {members}, {}, 1, 0},
        {brel::ID_S2C_DeleteMember, false, {}, {}, 1, 1},
        {brel::ID_S2C_GrantContribute, true, {brel::ID_C2S_GetRemainingDuration}, {1409}, 0, 0},
        {brel::ID_S2C_UpLevel, false, {}, {}, 1, 1},
        {brel::ID_S2C_UpLevel, true, {}, {1408}, 0, 0},
        {brel::ID_S2C_SetNotify, true, {brel::ID_C2S_GetNotify}, {}, 0, 0},
        {brel::ID_S2C_QuitSept, true, {}, {1262}, 0, 0},
        {brel::ID_S2C_DonateGoldBlock, true, {}, {1410}, 1, 0},
        {brel::ID_S2C_ConfirmAddSept, true, {}, {1270}, 1, 0},
    };
    for (const Case& c : cases) {
        connection.requests.clear();
        observer.clear();
        ui.loadingPageHidden = 0;
        ui.errors.clear();
        brel::S2C_DonateGoldBlock reply;  // every one of them starts with its result; the donation adds an id
        reply.set_ret(c.ok ? 0 : 7);
        reply.set_item_id(1);
        deliver(c.command, reply);
        EXPECT_EQ(c.requests, connection.commands()) << c.command << " " << c.ok;
        EXPECT_EQ(c.posted, observer.ids()) << c.command << " " << c.ok;
        EXPECT_EQ(c.hidden, ui.loadingPageHidden) << c.command << " " << c.ok;
        EXPECT_EQ(c.errors, int(ui.errors.size())) << c.command << " " << c.ok;
    }
}

TEST_F(SeptReceiversTest, JoiningRepliesCarryTheClanName) {
    brel::S2C_CreateSept created;
    created.set_ret(0);
    created.set_name("Elms");
    deliver(brel::ID_S2C_CreateSept, created);
    brel::S2C_RequestAddSept applied;
    applied.set_ret(0);
    applied.set_name("Ashes");
    deliver(brel::ID_S2C_RequestAddSept, applied);
    brel::S2C_GetCreateSeptColdDownTime cooldown;
    cooldown.set_ret(0);
    cooldown.set_time(90);
    deliver(brel::ID_S2C_GetCreateSeptColdDownTime, cooldown);
    ASSERT_EQ((std::vector<int>{kSeptCreated, kSeptApplied, kSeptCreateCooldown}), observer.ids());
    EXPECT_STREQ("Elms", static_cast<engine::CCString*>(observer.posted[0].second)->getCString());
    EXPECT_STREQ("Ashes", static_cast<engine::CCString*>(observer.posted[1].second)->getCString());
    EXPECT_EQ(0, integerOf(observer.posted[1].first));
    EXPECT_EQ(90, septs->getCreateCooldown());
    EXPECT_EQ(0, ui.loadingPageHidden);  // the pages go on waiting for the clan record
}

TEST_F(SeptReceiversTest, TheClanListPagesAndLooks) {
    for (int clans : {10, 9}) {
        brel::S2C_GetSeptList list;
        list.set_start_index(0);
        list.set_end_index(10);
        for (int i = 0; i < clans; ++i) {
            out_base::SeptInfo* info = list.add_sept();
            info->set_id(uint32_t(i + 1));
            info->set_level(1);
            info->set_size(3);
            info->set_name("c");
            info->set_master("m");
            info->mutable_pk()->set_id(1);
        }
        deliver(brel::ID_S2C_GetSeptList, list);
        EXPECT_EQ(size_t(clans), SeptListDataManager::getInstance()->getSeptList()->size());
        EXPECT_EQ(clans == 10 ? 10u : 0u, SeptListDataManager::getInstance()->getStartIndex());
    }
    brel::S2C_LookSeptInfo look;
    look.set_ret(0);
    look.mutable_sept()->set_id(3);
    look.mutable_sept()->set_level(8);
    look.mutable_sept()->set_size(1);
    look.mutable_sept()->set_name("c3");
    look.mutable_sept()->set_master("m");
    look.mutable_sept()->mutable_pk()->set_id(1);
    deliver(brel::ID_S2C_LookSeptInfo, look);
    EXPECT_EQ(8u, SeptListDataManager::getInstance()->getSeptSimpleInfo(2)->getLevel());
    EXPECT_EQ((std::vector<int>{kSeptsListed, kSeptsListed, kSeptLookedAt}), observer.ids());
}

brel::S2C_SetSeptTask tasks(std::vector<std::array<uint32_t, 3>> rows) {
    brel::S2C_SetSeptTask message;
    for (const auto& row : rows) {
        out_base::SeptTask* task = message.add_sept_task();
        task->set_id(row[0]);
        task->set_status(row[1]);
        task->set_progress(row[2]);
    }
    return message;
}

TEST_F(SeptReceiversTest, ClanTasksAndTheirExecution) {
    SeptTaskDataManager* store = SeptTaskDataManager::getInstance();
    deliver(brel::ID_S2C_SetSeptTask, tasks({{11, 2, 0}}));  // never added: nothing
    EXPECT_EQ(nullptr, store->findTask(11));
    brel::S2C_GetSeptTask listed;
    listed.set_ret(9);  // stored whatever the result says
    *listed.mutable_sept_task() = tasks({{11, 2, 0}, {12, 1, 0}}).sept_task();
    deliver(brel::ID_S2C_GetSeptTask, listed);
    deliver(brel::ID_S2C_SetSeptTask, tasks({{12, 2, 40}, {21, 2, 0}}));
    deliver(brel::ID_S2C_AddSeptTask, tasks({{21, 2, 0}}));
    EXPECT_EQ(40, store->findTask(12)->getProgress());
    EXPECT_NE(nullptr, store->findTask(21));
    EXPECT_EQ((std::vector<int>{kSeptTasksChanged, kSeptTasksChanged, kSeptTasksChanged, kSeptTasksChanged}),
              observer.ids());
    EXPECT_TRUE(ui.errors.empty());

    observer.clear();
    brel::S2C_ExecuteSeptTask refused;
    refused.set_ret(3);
    refused.set_id(12);
    deliver(brel::ID_S2C_ExecuteSeptTask, refused);
    EXPECT_EQ(std::vector<int>{kTaskExecuteFailed}, observer.ids());
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_TRUE(battles.played.empty());

    brel::S2C_ExecuteSeptTask executed;
    executed.set_ret(0);
    executed.set_id(12);
    executed.set_progress(66);
    executed.set_money(30);
    executed.mutable_card()->set_id(8);
    executed.mutable_card()->set_type(2);
    deliver(brel::ID_S2C_ExecuteSeptTask, executed);
    EXPECT_EQ((std::vector<int>{kTaskExecuteFailed, kTaskExecuted}), observer.ids());
    EXPECT_EQ(std::vector<uint32_t>{12}, battles.played);
    EXPECT_EQ(66, store->getCurrentTaskProgress());
    EXPECT_EQ(12, store->getCurrentTaskId());
    ASSERT_NE(nullptr, store->getExecuteResult());
    EXPECT_EQ(8, store->getExecuteResult()->getCardId());
    EXPECT_EQ(1, store->getExecuteResult()->getCompleteType());
    EXPECT_EQ(-1, store->consumeExecuteResult()->getRet());
}

TEST_F(SeptReceiversTest, TaskResets) {
    brel::S2C_GetResetSeptTaskPrice price;
    price.set_ret(0);
    price.set_gold(25);
    deliver(brel::ID_S2C_GetResetSeptTaskPrice, price);
    EXPECT_EQ(25, SeptTaskDataManager::getInstance()->getResetPrice());
    // Only the reply to a reset this client asked for asks for the new price: a reset reply that
    // answers anything else (the price request itself, on a hostile server) asks nothing.
    brel::S2C_ResetSeptTask reset;
    reset.set_ret(0);
    deliver(brel::ID_S2C_ResetSeptTask, reset);
    EXPECT_TRUE(connection.commands().empty());
    SeptSenders::sendResetSeptTask();
    deliver(brel::ID_S2C_ResetSeptTask, reset);
    deliver(brel::ID_S2C_ResetSeptTask, reset);
    EXPECT_EQ((std::vector<uint32_t>{brel::ID_C2S_ResetSeptTask, brel::ID_C2S_GetResetSeptTaskPrice}),
              connection.commands());
    brel::S2C_MemberResetSeptTask memberReset;
    memberReset.set_ret(4);
    deliver(brel::ID_S2C_MemberResetSeptTask, memberReset);
    brel::S2C_ResetSeptTaskNotify notice;
    notice.set_name("Aldric");
    deliver(brel::ID_S2C_ResetSeptTaskNotify, notice);
    EXPECT_EQ((std::vector<int>{kSeptTaskResetPrice, kSeptTasksReset, kSeptTasksReset, kSeptTasksReset,
                                kSeptTasksMemberReset}),
              observer.ids());
    EXPECT_EQ((std::vector<std::string>{"tasks reset", "tasks reset", "tasks reset", "reset refused"}), ui.tips);
    EXPECT_TRUE(ui.errors.empty());  // a refused reset shows its own text only
    EXPECT_EQ(std::vector<std::string>{"Aldric reset the clan tasks"}, ui.confirmations);
    EXPECT_EQ(5, ui.loadingPageHidden);
}

TEST_F(SeptReceiversTest, EventPagesComeNewestFirstUntilTheEnd) {
    SeptEventDataManager* events = SeptEventDataManager::getInstance();
    auto page = [&](uint32_t start, bool end, std::vector<uint32_t> times) {
        brel::S2C_GetSeptEventList reply;
        reply.set_ret(0);
        reply.set_start_index(start);
        reply.set_end_index(start + 10);
        reply.set_is_end(end);
        for (uint32_t time : times) {
            out_base::SeptEvent* event = reply.add_list();
            event->set_type(1);
            event->set_time(time);
            event->add_info("a");
            event->mutable_pk()->set_id(time);
            if (time == 9) event->mutable_pk()->set_knight_info_id(3);
        }
        deliver(brel::ID_S2C_GetSeptEventList, reply);
    };
    page(0, false, {5, 9, 7, 9});
    std::vector<int> order;
    for (const auto& event : events->getEventList()) order.push_back(event->getTime());
    EXPECT_EQ((std::vector<int>{9, 9, 7, 5}), order);
    EXPECT_EQ(3, events->getEventAt(0)->getPreviewKnightInfo()->getKnightInfoId());
    EXPECT_EQ(128, events->getEventAt(3)->getPreviewKnightInfo()->getKnightInfoId());
    EXPECT_EQ(10, events->getStartIndex());
    EXPECT_EQ(20, events->getEndIndex());
    EXPECT_EQ(1, events->requestNextPage());
    const auto next = sent<brel::C2S_GetSeptEventList>(0);
    EXPECT_EQ(10u, next.start_index());
    EXPECT_EQ(20u, next.end_index());

    page(10, true, {1});
    EXPECT_EQ(1u, events->getEventList().size());
    EXPECT_EQ(0, events->requestNextPage());
    EXPECT_EQ(1u, connection.requests.size());
    events->resetPaging();
    EXPECT_FALSE(events->isEnd());
    EXPECT_EQ(0, events->getStartIndex());
    EXPECT_EQ((std::vector<int>{kSeptEvents, kSeptEvents}), observer.ids());
}

TEST_F(SeptReceiversTest, TheExploitCountdownFollowsTheRoleCountdowns) {
    nextFrame();  // the clan store listens from the next frame
    engine::CCDictionary* durations = engine::CCDictionary::create();
    durations->setObject(engine::CCInteger::create(45), "grant_exploit_duration");
    NotificationManager::getInstance()->postNotification(kRemainingDurations, nullptr, durations);
    EXPECT_EQ(45, septs->getGrantExploitCountdown());
}

// The clan record the demo world sends after the role is selected fills the clan stores.
TEST_F(SeptReceiversTest, TheDemoWorldsClanFillsTheStores) {
    WorldAnswers world;
    std::string error;
    ASSERT_TRUE(world.load(error)) << error;
    SenderWrapper::getInstance()->sendSelect(10001);
    const std::vector<uint32_t> asked = world.answerAll(connection);
    EXPECT_EQ((std::vector<uint32_t>{brel::ID_C2S_Select, brel::ID_C2S_GetNotify, brel::ID_C2S_GetRemainingDuration,
                                     brel::ID_C2S_GetSeptMemberList, brel::ID_C2S_GetSeptTask}),
              asked);
    ASSERT_TRUE(septs->hasSept());
    EXPECT_EQ("Iron Oaks", septs->getSeptDetailInfo()->getName());
    EXPECT_EQ(1, septs->getSeptDetailInfo()->getPosition());
    EXPECT_EQ("Clan war on Saturday: everyone to the line-up!", septs->getSeptDetailInfo()->getNotify());
    std::vector<std::string> names;
    for (const auto& member : septs->getMemberList()) names.push_back(member->getName());
    EXPECT_EQ((std::vector<std::string>{"Aldric", "Brenna", "Gareth", "Edwin", "Fenna", "Dara"}), names);
    EXPECT_EQ(40, SeptTaskDataManager::getInstance()->findTask(2)->getProgress());

    SeptSenders::sendGetSeptList(0, 10);
    SeptSenders::sendGetSeptEventList(0, 10);
    world.answerAll(connection);
    EXPECT_EQ(10u, SeptListDataManager::getInstance()->getSeptList()->size()) << "the first ten of the world's clans";
    EXPECT_EQ(1005,
              SeptListDataManager::getInstance()->getSeptSimpleInfo(2)->getPreviewKnightInfo()->getKnightInfoId());
    ASSERT_EQ(3u, SeptEventDataManager::getInstance()->getEventList().size());
    EXPECT_EQ(2, SeptEventDataManager::getInstance()->getEventAt(0)->getType());
    EXPECT_TRUE(SeptEventDataManager::getInstance()->isEnd());
}

}  // namespace
}  // namespace gamestate_test
