// The battle manager: what each reply's builder puts into the battle data model, and how a battle
// starts, is refused or leaves only its result dialog.
#include "testsupport/BattleFixture.h"
#include "NotificationIds.h"

#include "BattleManager.h"
#include "BattleResultDialog.h"
#include "LootDataManager.h"
#include "LootReceivers.h"
#include "MessageDispatcher.h"
#include "PlunderData.h"
#include "PlunderReceivers.h"
#include "QorvLanguage.h"
#include "cocoa/CCString.h"
#include "testsupport/RecordingCommonUi.h"

namespace battle_test {
namespace {

class BattleManagerTest : public BattleTest {
protected:
    BattleManager* manager = BattleManager::getInstance();
    BattleDataModel* model = BattleDataModel::getInstance();

    int resultDialogs() const {
        int n = 0;
        for (unsigned i = 0; i < scene->getChildrenCount(); ++i)
            n += dynamic_cast<BattleResultDialog*>(scene->getChildren()->objectAtIndex(i)) != nullptr;
        return n;
    }
    std::string extra(const char* key) {
        engine::CCString* value = dynamic_cast<engine::CCString*>(model->getExtra(key));
        return value ? value->getCString() : "<none>";
    }
};

TEST_F(BattleManagerTest, TaskBattlesAreBuiltOnlyForBattleTasks) {
    struct Case {
        uint32_t completeType, progress;
        int ret, kind;
        bool win;
    };
    const Case cases[] = {{2, 100, 0, 0, true}, {2, 0, 0, 101, false}, {1, 50, 7, 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.completeType * 1000 + c.progress);
        model->reset();
        model->setRet(7);
        model->setResultKind(7);
        brel::S2C_ExecuteTask reply;
        reply.set_ret(0);
        reply.set_id(103);
        reply.set_complete_type(c.completeType);
        reply.set_progress(c.progress);
        reply.set_exp(150);
        reply.set_additional_exp(20);
        reply.set_money(30);
        reply.mutable_opponent()->set_name("Bridge Troll");
        *reply.add_own_knight() = knight(1001, 84, 63);
        manager->buildTaskBattle(reply, true);
        EXPECT_EQ(model->getRet(), c.ret);
        EXPECT_EQ(model->getResultKind(), c.kind);
        EXPECT_EQ(model->isWin(), c.win);
        if (c.completeType != 2) continue;
        EXPECT_EQ(model->getExpText().first, "150+20");
        EXPECT_EQ(model->getMoneyText().first, "30");
        EXPECT_EQ(model->getOpponent().name, "Bridge Troll");
        EXPECT_FALSE(model->getOpponent().isRole);
        EXPECT_EQ(model->getOwnHeroes().size(), 1u);
        EXPECT_TRUE(model->getTaskFlag());
    }
}

TEST_F(BattleManagerTest, ALootWithoutOutcomeIsLostAndKeepsTheNameTheLootPageSet) {
    model->setAwardName("Book of Winds");
    out_base::PreviewRole stored;
    stored.set_id(20001);
    stored.set_name("Brenna");
    PreviewRoleInfo preview;
    preview.initWithMessage(stored);
    model->setPreviewRole(preview);
    brel::S2C_Loot reply;
    reply.set_ret(0);
    reply.set_lose_money(50);
    reply.set_lose_exp(3);
    reply.mutable_preview()->set_id(30003);
    reply.mutable_preview()->set_name("Someone else");
    manager->buildLootBattle(reply);
    EXPECT_FALSE(model->isWin());
    EXPECT_EQ(model->getResultKind(), 104);
    EXPECT_EQ(model->getExpText().first, "3");
    EXPECT_EQ(model->getMoneyText().first, "-50");
    EXPECT_EQ(model->getAwardName(), "Book of Winds");
    // The reply's preview is not read: the page's own stays for the next look at the rival.
    EXPECT_EQ(model->getPreviewRole().getName(), "Brenna");
}

TEST_F(BattleManagerTest, AChallengeKeepsBothDropsAndEmptiesTheSidesTheReplyLacks) {
    brel::S2C_Challenge first;
    first.set_ret(0);
    first.set_is_winning(true);
    first.mutable_own_role()->set_name("Hero");
    first.mutable_opponent_role()->set_name("Rival");
    manager->buildChallengeBattle(first);
    ASSERT_EQ(model->getOpponent().name, "Rival");

    brel::S2C_Challenge second;
    second.set_ret(0);
    second.mutable_card()->set_id(4001);
    second.mutable_card()->set_type(1);
    second.set_item_id(110);
    second.set_lose_money(20);
    manager->buildChallengeBattle(second);
    const BattleDataModel::AwardInfo& award = model->getAwardInfo();
    EXPECT_EQ(award.cardId, 4001u);
    EXPECT_EQ(award.cardType, 1u);
    EXPECT_EQ(award.itemId, 110u);
    EXPECT_EQ(award.itemCount, 1u);
    EXPECT_FALSE(model->isWin());
    EXPECT_EQ(model->getResultKind(), 102);
    EXPECT_EQ(model->getMoneyText().first, "-20");
    EXPECT_EQ(model->getOwn().name, "");
    EXPECT_EQ(model->getOpponent().name, "");
}

// The guide's scripted rivals reach the plunder and loot lists through their receivers, 0.1 s later.
TEST_F(BattleManagerTest, TheGuidesListsArriveAMomentLaterThroughTheirReceivers) {
    MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
    registerPlunderReceivers(*dispatcher);
    registerLootReceivers(*dispatcher);
    brel::S2C_GetChallengeRole empty;
    empty.set_ret(0);
    empty.set_begin_index(0);
    empty.set_end_index(0);
    PlunderData::getInstance()->updateChallengeList(empty);

    manager->scheduleGuideChallengeList();
    manager->scheduleGuideLootList();
    tick(2);  // 1/15 s
    EXPECT_TRUE(PlunderData::getInstance()->getRoleList()->empty());
    tick(2);
    struct Case {
        const char* list;
        const std::vector<PreviewRoleInfo>* roles;
        unsigned nameText;
        int level, minAttack, maxAttack, winMoney, winExp, loseMoney;
    };
    const Case cases[] = {
        {"challenge", PlunderData::getInstance()->getRoleList(), 43117, 3, 98, 152, 100, 13, 50},
        {"loot", &LootDataManager::getInstance()->getLootRoles(), 24008, 5, 180, 560, 0, 10, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        ASSERT_EQ(c.roles->size(), 1u);
        const PreviewRoleInfo& rival = c.roles->front();
        EXPECT_EQ(rival.getName(), QorvLanguage::getInstance()->getText(c.nameText));
        EXPECT_EQ(rival.getLevel(), c.level);
        EXPECT_EQ(rival.getMinAttack(), c.minAttack);
        EXPECT_EQ(rival.getMaxAttack(), c.maxAttack);
        EXPECT_EQ(rival.getWinMoney(), c.winMoney);
        EXPECT_EQ(rival.getWinExp(), c.winExp);
        EXPECT_EQ(rival.getLoseMoney(), c.loseMoney);
    }
    ASSERT_EQ(PlunderData::getInstance()->getKnightList()->size(), 1u);
    EXPECT_EQ(PlunderData::getInstance()->getKnightList()->front().getKnightInfoId(), 78);
}

TEST_F(BattleManagerTest, BloodBattleKindsFollowTheAwardType) {
    const std::pair<uint32_t, int> cases[] = {{1, 207}, {2, 209}, {3, 208}, {0, 206}, {9, 206}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        brel::S2C_DeadBattleResult reply;
        reply.set_ret(0);
        reply.set_type(c.first);
        reply.set_star_num(4);
        reply.set_level(7);
        reply.set_current_level_star(2);
        manager->buildDeadBattle(reply);
        EXPECT_EQ(model->getResultKind(), c.second);
        EXPECT_TRUE(model->isDeadBattle());
        EXPECT_EQ(extra("star"), "4");
        EXPECT_EQ(extra("level"), "7");
        EXPECT_EQ(extra("cur_level_star"), "2");
    }
    brel::S2C_DeadBattleResultEx ex;
    ex.set_ret(0);
    manager->buildDeadBattleEx(ex);
    EXPECT_FALSE(model->isDeadBattle());
}

TEST_F(BattleManagerTest, AWorldBossWithoutRowHasTenMillionHealth) {
    brel::S2C_KillWorldBossBattle reply;
    reply.set_ret(0);
    reply.set_info_id(424242);
    reply.set_damage(777);
    reply.set_is_double(1);
    reply.set_soul(12);
    manager->buildWorldBossBattle(reply);
    EXPECT_EQ(model->getBossMode(), 2);
    EXPECT_EQ(model->getBossMaxHp(), 10000000u);
    EXPECT_EQ(model->getDamage(), 777u);
    EXPECT_TRUE(model->isDouble());
    EXPECT_EQ(model->getResultKind(), 213);
    EXPECT_EQ(model->getExpText().first, "12");
}

TEST_F(BattleManagerTest, AnEmptyClanPointShowsOnlyTheResultDialog) {
    Posted posted;
    brel::S2C_SeptBattleChallenge reply;
    reply.set_ret(0);
    reply.set_is_winning(true);
    reply.set_is_empty_point(true);
    reply.set_contribute(8);
    manager->buildSeptWarBattle(reply);
    EXPECT_EQ(model->getResultKind(), 205);
    EXPECT_EQ(resultDialogs(), 1);
    tick(5);
    EXPECT_EQ(posted.count(kPushBattleScene), 0);
}

TEST_F(BattleManagerTest, AFailedReplyStartsNoBattleAndAGoodOnePlacesTheDialogFirst) {
    for (int ret : {BattleManager::kMaxChallengeCount, 10004}) {
        Posted posted;
        brel::S2C_Arena reply;
        reply.set_ret(uint32_t(ret));
        manager->buildArenaBattle(reply);
        tick(5);
        EXPECT_EQ(posted.count(kPushBattleScene), 0) << ret;
    }
    brel::S2C_Arena reply;
    reply.set_ret(0);
    reply.set_is_own_winning(true);
    reply.set_win_exp(9);
    manager->buildArenaBattle(reply);
    EXPECT_EQ(model->getResultKind(), 204);
    EXPECT_EQ(manager->getBackgroundImage(), "mainresource/battle/battle_background.png");
    EXPECT_EQ(resultDialogs(), 0) << "the dialog comes when the images are in";
    // The wait page tells the manager before it asks for the battle scene.
    manager->onWaittingFinished();
    EXPECT_EQ(resultDialogs(), 1) << "the dialog waits on the page under the battle";
}

// Too little physical strength offers more of it instead of a battle or an error tip.
TEST_F(BattleManagerTest, TooLittlePhysicalStrengthOpensItsPurchaseDialog) {
    testsupport::RecordingCommonUi ui;
    Posted posted;
    brel::S2C_Arena reply;
    reply.set_ret(uint32_t(BattleManager::kPhysicalNotEnough));
    manager->buildArenaBattle(reply);
    tick(5);
    EXPECT_EQ(ui.purchases, std::vector<int>{2});
    EXPECT_TRUE(ui.errors.empty());
    EXPECT_EQ(posted.count(kPushBattleScene), 0);
}

}  // namespace
}  // namespace battle_test
