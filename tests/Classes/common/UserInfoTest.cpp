// The player information bar of the demo bundle's layout, filled from the role.
#include <gtest/gtest.h>

#include "CCBReader/CCBMemberBindingObserver.h"
#include "CCBReader/CCBReader.h"
#include "CCDirector.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "IRoleBonuses.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SlotInfoList.h"
#include "UserInfo.h"
#include "UserInfoLoader.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "out_base.pb.h"
#include "testsupport/DemoSceneTest.h"
#include "tools/CCBLoading.h"
#include "tools/CCProgress.h"

#include <map>
#include <string>

namespace {

using namespace engine;

struct VipBonus : IRoleBonuses {
    int perVipLevel = 0;
    int getRoleAttackDefenceExtra(int) const override { return 0; }
    int getPhysicalExtra(int vip) const override { return vip * perVipLevel; }
    int getEnergyRecoveryReduction() const override { return 0; }
    int getPhysicalRecoveryReduction() const override { return 0; }
};

// The nodes the layout bound, by member name.
struct Bindings : extension::CCBMemberBindingObserver {
    std::map<std::string, CCNode*> nodes;
    void onMemberBound(CCNode* node, const std::string& name) override { nodes[name] = node; }
};

class UserInfoTest : public testsupport::DemoSceneTest {
protected:
    void SetUp() override {
        DemoSceneTest::SetUp();
        if (HasFatalFailure()) return;
        row.max_exp = 400;
        row.max_energy = 34;
        row.max_physical = 22;
        row.max_slot_size = 4;
        RoleInfo& role = DataManager::getInstance()->getRoleInfo();
        role.name = "Aldric";
        role.level = 2;
        role.exp = 150;
        role.money = 1200;
        role.gold = 85;
        role.energy = 30;
        role.physical = 20;
        role.vip = 2;
        role.min_attack = 40;
        role.max_attack = 55;
        role.min_defence = 12;
        role.max_defence = 18;
        role.soul = 7;
        role.role_cfg = &row;
        for (uint32_t knight : {5u, 0u, 9u}) {
            out_base::Slot slot;
            slot.set_slot(uint32_t(SlotInfoList::getInstance().size() + 1));
            if (knight) slot.set_knight_id(knight);
            SlotInfoList::addSlot(slot);
        }
        RoleInfo::setBonuses(&bonus);
        extension::CCBReader::setMemberBindingObserver(&bindings);
        bar = dynamic_cast<UserInfo*>(
            createNodeFromCCBI("ui_ccb/user_info.ccbi", nullptr, nullptr, "UserInfo", UserInfoLoader::loader()));
        extension::CCBReader::setMemberBindingObserver(nullptr);
        ASSERT_NE(bar, nullptr) << "the layout's root is the bar";
        bar->retain();
    }
    void TearDown() override {
        if (bar) bar->release();
        RoleInfo::setBonuses(nullptr);
        SlotInfoList::clear();
        DataManager::destroyInstance();
        DemoSceneTest::TearDown();
    }

    std::string text(const char* member) {
        CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(bindings.nodes[member]);
        return label ? label->getString() : std::string("<no label ") + member + ">";
    }
    std::string barText(const char* member) {
        CCProgress* progress = dynamic_cast<CCProgress*>(bindings.nodes[member]);
        return progress && progress->getLabel() ? progress->getLabel()->getString()
                                                : std::string("<no bar ") + member + ">";
    }
    void enter() {
        scene->addChild(bar);
        director->mainLoop();
    }

    UserInfo* bar = nullptr;
    RoleCfg row;
    VipBonus bonus;
    Bindings bindings;
};

TEST_F(UserInfoTest, EnteringTheStageWritesTheRoleAndItsLevelRow) {
    bonus.perVipLevel = 0;
    enter();
    EXPECT_EQ(text("name"), "Aldric");
    EXPECT_EQ(text("lv"), "2");
    EXPECT_EQ(text("money"), "1200");
    EXPECT_EQ(text("gold"), "85");
    EXPECT_EQ(text("attack"), "40-55");
    EXPECT_EQ(text("defense"), "12-18");
    EXPECT_EQ(text("soul"), "7");
    // No clan details: contribution and exploit show 0.
    EXPECT_EQ(text("banggong"), "0");
    EXPECT_EQ(text("weimin"), "0");
    EXPECT_EQ(barText("exp"), "150/400");
    EXPECT_EQ(barText("energy"), "30/34");
    EXPECT_EQ(barText("physical"), "20/22");
    // Two of the three slots hold a hero.
    EXPECT_EQ(barText("lineup"), "2/4");
}

TEST_F(UserInfoTest, TheClanStandingShowsOnceTheClansDetailsAreIn) {
    bool detailsIn = false;
    UserInfo::setClanStandingSource([&](int& contribution, int& exploit) {
        if (!detailsIn) return false;
        contribution = 300;
        exploit = 45;
        return true;
    });
    enter();
    EXPECT_EQ(text("banggong"), "0");
    EXPECT_EQ(text("weimin"), "0");
    detailsIn = true;
    NotificationManager::getInstance()->postNotification(kInSept);
    EXPECT_EQ(text("banggong"), "300");
    EXPECT_EQ(text("weimin"), "45");
    UserInfo::setClanStandingSource(nullptr);
}

TEST_F(UserInfoTest, TheRotaryScoreIsTheRotaryTablesAndNoughtWithoutOne) {
    enter();
    EXPECT_EQ(text("score"), "0");
    unsigned score = 1250;
    UserInfo::setRotaryScoreSource([&] { return score; });
    bar->refresh();
    EXPECT_EQ(text("score"), "1250");
    score = 1300;
    Notification::post<kRoleChanged>(&DataManager::getInstance()->getRoleInfo());
    EXPECT_EQ(text("score"), "1300");
    // The table's state arriving on its own redraws the score too.
    score = 1420;
    Notification::post<kRotaryTableChanged>();
    EXPECT_EQ(text("score"), "1420");
    UserInfo::setRotaryScoreSource(nullptr);
}

TEST_F(UserInfoTest, VipBonusRaisesThePhysicalMaximum) {
    bonus.perVipLevel = 3;
    enter();
    EXPECT_EQ(barText("physical"), "20/28");
}

TEST_F(UserInfoTest, RoleAndClanNotificationsRefreshUnlessIgnored) {
    enter();
    RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    role.gold = 90;
    Notification::post<kRoleChanged>(&role);
    EXPECT_EQ(text("gold"), "90");
    role.level = 3;
    NotificationManager::getInstance()->postNotification(kInSept);
    EXPECT_EQ(text("lv"), "3");

    bar->setIgnoreUpdates(true);
    role.gold = 95;
    Notification::post<kRoleChanged>(&role);
    EXPECT_EQ(text("gold"), "90") << "the page drives the bar itself";
    bar->refresh();
    EXPECT_EQ(text("gold"), "95");

    bar->setIgnoreUpdates(false);
    role.gold = 99;
    NotificationManager::getInstance()->postNotification(kOpenBattleScene);
    EXPECT_EQ(text("gold"), "95") << "other notifications leave it";
}

// The bar draws the role the post carries and does not read the store back; a post without a role
// changes nothing.
TEST_F(UserInfoTest, TheRolesPostRedrawsTheBarFromTheFiguresItCarries) {
    enter();
    RoleInfo changed = DataManager::getInstance()->getRoleInfo();
    changed.gold = 140;
    changed.money = 3100;
    changed.level = 4;
    Notification::post<kRoleChanged>(&changed);
    EXPECT_EQ(text("gold"), "140");
    EXPECT_EQ(text("money"), "3100");
    EXPECT_EQ(text("lv"), "4");
    Notification::post<kRoleChanged>();
    EXPECT_EQ(text("gold"), "140");
}

TEST_F(UserInfoTest, OffTheStageItListensToNothing) {
    enter();
    bar->removeFromParentAndCleanup(false);
    NotificationManager::getInstance()->update(0);
    DataManager::getInstance()->getRoleInfo().gold = 70;
    Notification::post<kRoleChanged>(&DataManager::getInstance()->getRoleInfo());
    EXPECT_EQ(text("gold"), "85");
}

TEST_F(UserInfoTest, MistypedMemberIsRefusedAndOthersStayUnbound) {
    UserInfo* bare = UserInfo::create();
    CCLabelTTF* label = CCLabelTTF::create("", "Helvetica", 12);
    EXPECT_FALSE(bare->onAssignCCBMemberVariable(bare, "exp", label)) << "a label is no bar";
    EXPECT_FALSE(bare->onAssignCCBMemberVariable(bare, "unknown", label));
    EXPECT_FALSE(bare->onAssignCCBMemberVariable(nullptr, "lv", label)) << "bound only for the bar itself";
    EXPECT_TRUE(bare->onAssignCCBMemberVariable(bare, "lv", label));
    bare->refresh();
    EXPECT_STREQ(label->getString(), "2");
}

}  // namespace
