#include <gtest/gtest.h>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "SeptDataManager.h"
#include "SeptListDataManager.h"
#include "out_base.pb.h"

namespace {

out_base::SeptMember member(uint32_t id, uint32_t position, uint32_t exploit = 0) {
    out_base::SeptMember record;
    record.set_id(id);
    record.set_name("m" + std::to_string(id));
    record.set_position(position);
    record.set_exploit(exploit);
    record.mutable_pk()->set_id(id);
    return record;
}

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

// A timer starts counting at the first frame after it was scheduled.
void startTimers() { scheduler()->update(0); }

void tick(int seconds) {
    for (int i = 0; i < seconds; ++i) engine::CCDirector::sharedDirector()->getScheduler()->update(1.0f);
}

class SeptDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        septs->reset();
        septs->setCreateCooldown(0);
    }
    void join(uint32_t id, uint32_t position, const char* name = "Oaks") {
        out_base::Sept record;
        record.set_id(id);
        record.set_position(position);
        record.set_name(name);
        record.set_master("Aldric");
        septs->setSeptInfo(record);
    }
    SeptDataManager* septs = SeptDataManager::getInstance();
};

TEST_F(SeptDataManagerTest, MembersSortByOfficeThenByExploit) {
    const std::vector<std::pair<uint32_t, uint32_t>> positionsAndExploits = {{0, 10}, {3, 0}, {1, 0},
                                                                             {0, 30}, {6, 0}, {2, 0}};
    uint32_t id = 1;
    for (const auto& [position, exploit] : positionsAndExploits)
        septs->addOrUpdateMember(member(id++, position, exploit));
    septs->sortMembers();
    std::vector<int> order;
    for (const auto& m : septs->getMemberList()) order.push_back(m->getId());
    EXPECT_EQ((std::vector<int>{3, 6, 2, 5, 4, 1}), order);

    // The member list's lookups.
    EXPECT_EQ(5, septs->findMemberByPosition(6)->getId());
    EXPECT_EQ(nullptr, septs->findMemberByPosition(7));
    EXPECT_EQ(2, septs->countMembersWithPosition(0));
    EXPECT_EQ(3, septs->getMemberPositionById(2));
    EXPECT_EQ(0, septs->getMemberPositionById(99));
    EXPECT_EQ(nullptr, septs->findMemberById(99));
    EXPECT_EQ(nullptr, septs->getMemberAt(6));
    const std::vector<SeptMemberInfo*> ordinary = septs->getOrdinaryMembers();
    ASSERT_EQ(2u, ordinary.size());
    EXPECT_EQ(4, ordinary[0]->getId());
    EXPECT_EQ(1, septs->getOrdinaryMemberAt(1)->getId());
    EXPECT_EQ(nullptr, septs->getOrdinaryMemberAt(2));
}

TEST_F(SeptDataManagerTest, AMemberListedTwiceKeepsTheLaterValues) {
    septs->addOrUpdateMember(member(7, 0, 5));
    septs->addOrUpdateMember(member(7, 4, 9));
    ASSERT_EQ(1u, septs->getMemberList().size());
    EXPECT_EQ(4, septs->getMemberAt(0)->getPosition());
    EXPECT_EQ(9, septs->getMemberAt(0)->getExploit());
    EXPECT_EQ(7, septs->getMemberAt(0)->getPreviewKnightInfo()->id);
}

TEST_F(SeptDataManagerTest, TheClanRecordAndItsNotice) {
    std::string text;
    septs->setNotify(text);  // no record yet: nothing
    EXPECT_EQ("", text);
    EXPECT_EQ(nullptr, septs->getSeptDetailInfo());

    join(0, 0);  // no clan, yet the record is filled
    EXPECT_FALSE(septs->hasSept());
    ASSERT_NE(nullptr, septs->getSeptDetailInfo());
    EXPECT_TRUE(septs->getSeptDetailInfo()->loaded);

    join(501, 2, "Iron Oaks");
    EXPECT_TRUE(septs->hasSept());
    EXPECT_EQ("Aldric", septs->getSeptDetailInfo()->getMasterName());
    EXPECT_EQ(63, septs->getMyPositionRights());
    septs->setNotify(text);
    EXPECT_EQ("Welcome to Iron Oaks, #1#!", text);  // only the first marker
    EXPECT_EQ(text, septs->getSeptDetailInfo()->getNotify());
    std::string own = "Meet at dusk";
    septs->setNotify(own);
    EXPECT_EQ("Meet at dusk", septs->getSeptDetailInfo()->getNotify());
}

TEST_F(SeptDataManagerTest, OfficeRights) {
    const std::vector<std::pair<uint32_t, int>> cases = {{0, 0}, {1, 255}, {2, 63}, {3, 7}, {4, 7}, {5, 1}, {8, 1}};
    for (const auto& [position, rights] : cases) {
        join(501, position);
        EXPECT_EQ(rights, septs->getMyPositionRights()) << position;
    }
}

TEST_F(SeptDataManagerTest, CountdownsStopTogetherAtZero) {
    septs->setGrantExploitCountdown(3);
    septs->setCreateCooldown(3);
    startTimers();
    tick(3);
    EXPECT_EQ(0, septs->getGrantExploitCountdown());
    EXPECT_EQ(0, septs->getCreateCooldown());

    // One running out first stays at 0 while the other goes on.
    septs->setGrantExploitCountdown(1);
    septs->setCreateCooldown(4);
    startTimers();
    tick(2);
    EXPECT_EQ(0, septs->getGrantExploitCountdown());
    EXPECT_EQ(2, septs->getCreateCooldown());
    tick(3);
    EXPECT_EQ(0, septs->getCreateCooldown());
    EXPECT_EQ(0, septs->getGrantExploitCountdown());
}

TEST_F(SeptDataManagerTest, ResetForgetsTheClanButKeepsTheCreateCooldown) {
    join(501, 1);
    septs->addOrUpdateMember(member(1, 0));
    septs->getOrdinaryMembers();
    septs->setGrantExploitCountdown(50);
    septs->setCreateCooldown(40);
    startTimers();
    septs->reset();
    EXPECT_EQ(nullptr, septs->getSeptDetailInfo());
    EXPECT_FALSE(septs->hasSept());
    EXPECT_TRUE(septs->getMemberList().empty());
    EXPECT_EQ(nullptr, septs->getOrdinaryMemberAt(0));
    EXPECT_EQ(0, septs->getGrantExploitCountdown());
    EXPECT_EQ(40, septs->getCreateCooldown());
    tick(2);  // the tick went with the reset
    EXPECT_EQ(40, septs->getCreateCooldown());
}

out_base::SeptInfo clan(uint32_t id, uint32_t hero, const char* name = "") {
    out_base::SeptInfo record;
    record.set_id(id);
    record.set_name(*name ? name : "c" + std::to_string(id));
    record.set_master("boss");
    record.mutable_pk()->set_id(id);
    if (hero) record.mutable_pk()->set_knight_info_id(hero);
    return record;
}

class SeptListDataManagerTest : public ::testing::Test {
protected:
    void TearDown() override {
        list->clear();
        list->nextPage();  // back to the first page
    }
    void page(int clans) {
        list->clear();
        for (int i = 0; i < clans; ++i) list->addSeptInfo(clan(uint32_t(100 + i), 5));
        list->nextPage();
    }
    SeptListDataManager* list = SeptListDataManager::getInstance();
};

TEST_F(SeptListDataManagerTest, FullPagesMoveTheWindowOnShortOnesStartOver) {
    struct Case {
        int clans;
        uint32_t start, end;
    };
    const Case cases[] = {{10, 10, 20}, {12, 20, 30}, {3, 0, 10}, {10, 10, 20}, {0, 0, 10}};
    for (const Case& c : cases) {
        page(c.clans);
        EXPECT_EQ(size_t(c.clans), list->getSeptList()->size());
        EXPECT_EQ(c.start, list->getStartIndex()) << c.clans;
        EXPECT_EQ(c.end, list->getEndIndex()) << c.clans;
    }
    page(10);
    list->clear();  // leaving the list keeps the window
    EXPECT_EQ(10u, list->getStartIndex());
    EXPECT_EQ(20u, list->getEndIndex());
}

TEST_F(SeptListDataManagerTest, EntriesAndLookups) {
    list->addSeptInfo(clan(1, 0, "Oaks"));
    list->addSeptInfo(clan(2, 44, "Elms"));
    EXPECT_EQ(126, list->getSeptSimpleInfo(0)->getPreviewKnightInfo()->getKnightInfoId());
    EXPECT_EQ(44, list->getSeptSimpleInfo(1)->getPreviewKnightInfo()->getKnightInfoId());
    EXPECT_EQ(nullptr, list->getSeptSimpleInfo(2));
    EXPECT_EQ(2u, list->getSeptSimpleInfoByName("Elms")->getId());
    EXPECT_EQ(nullptr, list->getSeptSimpleInfoByName("elms"));

    list->getSeptSimpleInfo(1)->setApplied(true);
    out_base::SeptInfo grown = clan(2, 0, "Elms");
    grown.set_size(9);
    list->updateSeptInfo(grown);
    list->updateSeptInfo(clan(3, 1));  // not listed: nothing
    EXPECT_EQ(2u, list->getSeptList()->size());
    EXPECT_EQ(9u, list->getSeptSimpleInfo(1)->getSize());
    EXPECT_FALSE(list->getSeptSimpleInfo(1)->isApplied());
}

}  // namespace
