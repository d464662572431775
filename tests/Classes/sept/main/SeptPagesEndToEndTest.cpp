// The clan pages reached as a player reaches them: from the home page's clan button a player
// without a clan browses the clan list, founds a clan and lands on its main page, opens the members,
// donates and edits the notice; one who left a clan applies to another and is admitted; a master of
// the demo clan leaves a member a message, expels a member and levels the clan up once its
// contribute suffices.
#include "SeptEndToEndFixture.h"

#include "CreateSeptDialog.h"
#include "DataManager.h"
#include "FirstChargeDialog.h"
#include "LeaveMessageDialog.h"
#include "RechargeDialog.h"
#include "OperateSeptDialog.h"
#include "QorvLanguage.h"
#include "SeptDataManager.h"
#include "SeptDonateDialog.h"
#include "SeptGiveContributeDialog.h"
#include "SeptMainPage.h"
#include "SeptUpgradeDialog.h"
#include "SeptListDataManager.h"
#include "SeptChangeNotifyDialog.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIWindowInput.h"
#include "tools/TextArea.h"
#include "brel.pb.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/WorldRecords.h"
#include "tools/CCTableViewExt.h"

namespace {

using namespace septtest;

class SeptPagesEndToEndTest : public SeptEndToEndFixture {
protected:
    // The clan's members page reached from the home page, its list shown.
    void openMemberPage() {
        enterHome(false);
        ASSERT_TRUE(pressClanButton()) << driver.lastError();
        ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
        ASSERT_TRUE(press("m_pMemberBtn")) << driver.lastError();
        ASSERT_TRUE(awaitScene("sept_member_page")) << driver.lastError();
        ASSERT_TRUE(awaitText("Edwin    LV 8")) << driver.lastError();
    }
    // The master's grant, opened from the operations dialog of the clan's main page; null when it
    // does not come up.
    SeptGiveContributeDialog* openGrant() {
        enterHome(false);
        if (!pressClanButton() || !awaitScene("sept_main_page") || !awaitText("Iron Oaks Lv2") ||
            !press("m_pOperateSeptBtn") || !press("m_pGiveContributeBtn") ||
            !driver.stepUntil([&] { return showing<SeptGiveContributeDialog>() != nullptr; }, "the grant"))
            return nullptr;
        return showing<SeptGiveContributeDialog>();
    }
};

TEST_F(SeptPagesEndToEndTest, AClanlessPlayerFoundsAClanDonatesAndEditsTheNotice) {
    enterHome(true);

    // The clan list: the world's first ten clans and the refresh row, after the cool-down was asked for.
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_list_page")) << driver.lastError();
    EXPECT_TRUE(awaitRequest(brel::ID_C2S_GetCreateSeptColdDownTime));
    ASSERT_TRUE(awaitText("Silver Elms   LV 1")) << driver.lastError();
    auto* table = dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableView"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->m_uRowCount, 11u);
    EXPECT_TRUE(driver.findByText("Hale") != nullptr);
    EXPECT_TRUE(driver.findByText("9/30") != nullptr);
    EXPECT_FALSE(driver.findByMember("m_pLabelTimer")->isVisible());
    ASSERT_TRUE(shoot("sept_list_page")) << driver.lastError();

    // Founding: a name of seven characters is refused, one of six is sent, and the clan is paid
    // for with the 300 gold the dialog names.
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    const int goldBefore = role.purchased_gold + role.presented_gold;
    ASSERT_TRUE(press("m_pCreateSeptBtn")) << driver.lastError();
    ASSERT_TRUE(typeInto("m_pInputNode", "Oakhearts")) << driver.lastError();
    ASSERT_TRUE(press("m_pCreateBtn")) << driver.lastError();
    EXPECT_TRUE(awaitText("A clan name has at most 6 characters")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_CreateSept), 0u);
    ASSERT_TRUE(typeInto("m_pInputNode", "Oakens")) << driver.lastError();
    ASSERT_TRUE(shoot("create_sept_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pCreateBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_CreateSept)) << driver.lastError();

    // The clan main page of the new clan, its notice the default one naming the clan.
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Oakens Lv1")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return role.purchased_gold + role.presented_gold == goldBefore - 300; },
                                 "the founding's price paid"))
        << driver.lastError();
    EXPECT_EQ(label("m_pLabelMasterName"), "Aldric");
    EXPECT_EQ(label("m_pLabelMemberNum"), "1/20");
    ASSERT_TRUE(awaitText("Welcome to Oakens!")) << driver.lastError();
    EXPECT_TRUE(static_cast<CCMenuItem*>(driver.findByMember("m_pChangeNotifyBtn"))->isEnabled());
    ASSERT_TRUE(shoot("sept_main_page")) << driver.lastError();
    EXPECT_NE(showing<SeptMainPage>(), nullptr);

    // The members: the founder alone, without an operation button on the own row.
    ASSERT_TRUE(press("m_pMemberBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_member_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Aldric    LV 40")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelMemberNum"), "1/20");
    EXPECT_FALSE(driver.findByMember("m_pOperationBtn")->isVisible());
    ASSERT_TRUE(shoot("sept_member_page")) << driver.lastError();
    ASSERT_TRUE(press("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();

    // Donating a gold block through the operations: the bag and the clan's contribute follow. The
    // dialog's mask dims the whole page, the main menu's bar with it.
    const int homeButton = driver.brightnessAt(driver.findByMember("m_pHomeBtn"));
    ASSERT_GT(homeButton, 0);
    ASSERT_TRUE(press("m_pOperateSeptBtn")) << driver.lastError();
    EXPECT_LT(driver.brightnessAt(driver.findByMember("m_pHomeBtn")), homeButton * 3 / 4);
    ASSERT_TRUE(shoot("sept_operations_dialog")) << driver.lastError();
    EXPECT_NE(showing<OperateSeptDialog>(), nullptr);
    ASSERT_TRUE(press("m_pDonateBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelTipNum2") == "3"; }, "the gold blocks held"));
    EXPECT_EQ(label("m_pLabelTipNum1"), "2");
    EXPECT_EQ(label("m_pLabelLimitCount"), "0/5");
    EXPECT_EQ(label("m_pLabelPrice"), "50");
    ASSERT_TRUE(press("m_pUseGoldBlockBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_DonateGoldBlock)) << driver.lastError();
    ASSERT_TRUE(awaitText("Donation received, thank you!")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelTipNum2") == "2"; }, "one gold block fewer"));
    EXPECT_EQ(label("m_pLabelLimitCount"), "1/5") << "the donation counts against today's uses";
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        EXPECT_EQ(world.world().state<brel::S2C_Sept>().sm().contribute(), 50u);
    }
    ASSERT_TRUE(shoot("sept_donate_dialog")) << driver.lastError();
    EXPECT_NE(showing<SeptDonateDialog>(), nullptr);
    ASSERT_TRUE(closeTopDialog()) << driver.lastError();
    ASSERT_TRUE(closeTopDialog()) << driver.lastError();

    // Editing the notice: an empty one is refused, a new one is sent and shown.
    ASSERT_TRUE(press("m_pChangeNotifyBtn")) << driver.lastError();
    ASSERT_TRUE(typeInto("m_pEditBoxNode", "")) << driver.lastError();
    ASSERT_TRUE(press("m_pConfirmBtn")) << driver.lastError();
    EXPECT_TRUE(awaitText("Write something first")) << driver.lastError();
    ASSERT_TRUE(typeInto("m_pEditBoxNode", "Muster at dawn")) << driver.lastError();
    ASSERT_TRUE(shoot("sept_notice_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pConfirmBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_SetNotify)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelNotice") == "Muster at dawn"; }, "the new notice"));
}

// A world where the gold block sells at half price and today's five uses of it are spent.
class SeptDonationLimitEndToEndTest : public SeptEndToEndFixture {
protected:
    void prepareWorld() override {
        brel::S2C_GetShopOnsale& onsale = world.world().state<brel::S2C_GetShopOnsale>();
        out_base::ShopOnsaleInfo* window = onsale.mutable_info()->add_list();
        window->set_id(SeptDonateDialog::kGoldBlockItem);
        window->set_type(2);
        window->set_rate(500);
        window->set_sept_rate(1000);
        window->set_start_time(1);
        window->set_end_time(uint64_t(1) << 40);
        window->set_sept_start_time(1);
        window->set_sept_end_time(uint64_t(1) << 40);
        window->set_flag(0);
        out_base::ItemUseCount* used = onsale.mutable_item_use_count_list()->add_list();
        used->set_item_info_id(SeptDonateDialog::kGoldBlockItem);
        used->set_total_count(12);
        used->set_cur_day_count(5);
    }
};

// The donation dialog shows the gold block at the shop's running price and today's uses against
// its daily limit; with the limit spent, a gold block is refused and nothing is sent.
TEST_F(SeptDonationLimitEndToEndTest, TheGoldBlockShowsItsRebatedPriceAndIsRefusedPastTodaysLimit) {
    enterHome(false);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(press("m_pOperateSeptBtn")) << driver.lastError();
    ASSERT_TRUE(press("m_pDonateBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelTipNum2") == "3"; }, "the gold blocks held"));
    EXPECT_EQ(label("m_pLabelLimitCount"), "5/5");
    EXPECT_EQ(label("m_pLabelPrice"), "25");
    ASSERT_TRUE(press("m_pUseGoldBlockBtn")) << driver.lastError();
    EXPECT_TRUE(awaitText(QorvLanguage::getInstance()->getText(99940))) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(count(brel::ID_C2S_DonateGoldBlock), 0u);
    EXPECT_EQ(label("m_pLabelTipNum2"), "3");
}

// The list's last row brings the next ten clans, the world's last four here; after that short page
// it brings the first ten again. (Which page a visit opens on depends on the pages fetched before in
// the process: the list's place outlives the page.)
TEST_F(SeptPagesEndToEndTest, TheClanListsLastRowBringsTheNextTenThenTheFirstTenAgain) {
    enterHome(true);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_list_page")) << driver.lastError();
    auto* table = dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableView"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return table->m_uRowCount == 11 || table->m_uRowCount == 5; }, "a page"))
        << driver.lastError();
    bool firstTen = table->m_uRowCount == 11;
    for (int press = 0; press < 2; ++press) {
        CCNode* button = nullptr;
        ASSERT_TRUE(driver.scrollUntilShown(table, engine::CCPoint(0, 150), [&] {
            return button = driver.findByMember("m_pBtnRefresh");
        })) << driver.lastError();
        ASSERT_TRUE(driver.tap(button)) << driver.lastError();
        firstTen = !firstTen;
        ASSERT_TRUE(awaitText(firstTen ? "Iron Oaks   LV 2" : "Frost Spears   LV 2")) << driver.lastError();
        EXPECT_EQ(table->m_uRowCount, firstTen ? 11u : 5u);
        EXPECT_EQ(driver.findByText(firstTen ? "Frost Spears   LV 2" : "Iron Oaks   LV 2"), nullptr);
    }
}

// The creation dialog's recharge button: the first-charge offer for a player who never recharged,
// the recharge list otherwise; the creation dialog stays under either.
TEST_F(SeptPagesEndToEndTest, TheCreationDialogsRechargeButtonOffersTheFirstChargeOrTheRechargeList) {
    enterHome(true);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_list_page")) << driver.lastError();
    ASSERT_TRUE(press("m_pCreateSeptBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return showing<CreateSeptDialog>() != nullptr; }, "the creation dialog"));
    ASSERT_TRUE(shoot("create_sept_dialog_recharge")) << driver.lastError();
    CCMenuItem* recharge = topDialogButton(2);
    ASSERT_NE(recharge, nullptr);

    DataManager::getInstance()->getRoleInfo().recharge_count = 0;
    const int rechargeShown = driver.brightnessAt(recharge);
    ASSERT_GT(rechargeShown, 0);
    ASSERT_TRUE(driver.tap(recharge)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return showing<FirstChargeDialog>() != nullptr; }, "the first-charge offer"))
        << driver.lastError();
    EXPECT_LT(driver.brightnessAt(recharge), rechargeShown * 3 / 4)
        << "the offer's mask dims the creation dialog under it";
    EXPECT_EQ(showing<RechargeDialog>(), nullptr);
    EXPECT_NE(showing<CreateSeptDialog>(), nullptr);
    showing<FirstChargeDialog>()->removeFromParentAndCleanup(true);

    DataManager::getInstance()->getRoleInfo().recharge_count = 2;
    ASSERT_TRUE(driver.tap(recharge)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return showing<RechargeDialog>() != nullptr; }, "the recharge list"))
        << driver.lastError();
    EXPECT_EQ(showing<FirstChargeDialog>(), nullptr);
    EXPECT_NE(showing<CreateSeptDialog>(), nullptr);
}

TEST_F(SeptPagesEndToEndTest, TheMasterSeesTheMembersInOfficeOrderAndExpelsOne) {
    enterHome(false);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Iron Oaks Lv2")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelMemberNum"), "6/25");
    EXPECT_EQ(label("m_pLabelRank"), "3");

    ASSERT_TRUE(press("m_pMemberBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_member_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Edwin    LV 8")) << driver.lastError();
    std::vector<std::string> names;
    for (const auto& member : SeptDataManager::getInstance()->getMemberList()) {
        names.push_back(member->getName());
        // Every member's row shows the head of the knight the member leads with.
        EXPECT_GT(member->getPreviewKnightInfo()->getKnightInfoId(), 0) << member->getName();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Aldric", "Brenna", "Gareth", "Edwin", "Fenna", "Dara"}));

    // The row of Edwin, a captain: the master may expel him after confirming.
    CCNode* row = findBelow(driver.runningScene(), [](CCNode* node) {
        auto* item = dynamic_cast<CCTableViewItem*>(node);
        return item && item->getRowIndex() == 3;
    });
    ASSERT_NE(row, nullptr);
    CCNode* operate = findBelow(row, [](CCNode* node) {
        return dynamic_cast<CCMenuItem*>(node) && node->isVisible() && dynamic_cast<engine::CCMenuItemImage*>(node);
    });
    ASSERT_NE(operate, nullptr);
    ASSERT_TRUE(driver.tap(operate)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pKickMemberBtn") != nullptr; }, "the rights"));
    EXPECT_TRUE(static_cast<CCMenuItem*>(driver.findByMember("m_pKickMemberBtn"))->isEnabled());
    ASSERT_TRUE(shoot("sept_right_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pKickMemberBtn")) << driver.lastError();
    ASSERT_TRUE(awaitText("Expel Edwin from the clan?")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_DeleteMember), 0u);
    ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_DeleteMember)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return SeptDataManager::getInstance()->getMemberList().size() == 5; },
                                 "the list without Edwin"));
    EXPECT_EQ(driver.findByText("Edwin    LV 8"), nullptr);
    // The count follows the clan record, which the expulsion changed too.
    EXPECT_TRUE(driver.stepUntil([&] { return label("m_pLabelMemberNum") == "5/25"; }, "five members counted"))
        << driver.lastError();

    // The technologies: the master raises the war drums a level for the clan's honour.
    ASSERT_TRUE(press("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(press("m_pTechBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_technology_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("War Drums   Lv 1 ")) << driver.lastError();
    EXPECT_TRUE(driver.findByText("Clan war attack 5%") != nullptr);
    EXPECT_TRUE(driver.findByText("Calls today: 1/3") != nullptr);
    CCNode* drums = findBelow(driver.runningScene(), [](CCNode* node) {
        auto* item = dynamic_cast<CCTableViewItem*>(node);
        return item && item->getRowIndex() == 1;
    });
    CCNode* levelup = findBelow(drums, [](CCNode* node) { return dynamic_cast<CCMenuItem*>(node) != nullptr; });
    ASSERT_TRUE(driver.tap(levelup)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return topDialog() != nullptr; }, "the technology level-up"));
    EXPECT_EQ(label("m_pLabelNeedContribute"), "200");
    EXPECT_EQ(label("m_pLabelContribute"), "500");
    EXPECT_EQ(label("m_pLabelNextSize"), "10%");
    // The description the page writes its value after stands alone here as the title, and reads whole.
    EXPECT_EQ(label("m_pLabelBufffTitle"), "Clan war attack ");
    ASSERT_TRUE(shoot("sept_levelup_technology_dialog")) << driver.lastError();
    ASSERT_TRUE(driver.tap(topDialogButton(1))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_UpgradeSeptTechnology)) << driver.lastError();
    ASSERT_TRUE(awaitText("War Drums   Lv 2 ")) << driver.lastError();
    // The clan paid the 200 the dialog named: its row shows the honour left against level 3's need,
    // as the world holds it, without leaving the page.
    EXPECT_TRUE(awaitText("300/300")) << driver.lastError();
    EXPECT_EQ(testsupport::worldRecord<brel::S2C_Sept>(world).sm().honour(), 300u);
    ASSERT_TRUE(shoot("sept_technology_page")) << driver.lastError();
}

// The hero icon a member row shows on its avatar holder (tag 100), once it has one.
engine::CCSprite* rowIcon(CCNode* row) {
    CCNode* holder = findBelow(row, [](CCNode* node) { return node->getChildByTag(100) != nullptr; });
    return holder ? dynamic_cast<engine::CCSprite*>(holder->getChildByTag(100)) : nullptr;
}

TEST_F(SeptPagesEndToEndTest, EveryMemberRowShowsItsHeroAfterTheListIsScrolledAndBack) {
    ASSERT_NO_FATAL_FAILURE(openMemberPage());
    ASSERT_TRUE(driver.dragOnWindow(engine::CCPoint(320, 200), engine::CCPoint(320, 700))) << driver.lastError();
    ASSERT_TRUE(driver.step(120));
    ASSERT_TRUE(driver.dragOnWindow(engine::CCPoint(320, 700), engine::CCPoint(320, 200))) << driver.lastError();
    ASSERT_TRUE(driver.step(120));
    auto* table = dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableViewExt"));
    ASSERT_NE(table, nullptr);
    int shown = 0;
    for (unsigned int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        CCNode* row = table->cellAtIndex(index);
        if (!row || !UIDriver::insideItsScrollView(row)) continue;
        ++shown;
        engine::CCSprite* icon = rowIcon(row);
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_NE(icon->getTexture(), nullptr);
    }
    EXPECT_GE(shown, 4);
}

TEST_F(SeptPagesEndToEndTest, TheMasterLeavesAMemberAMessageOverTheRightsDialog) {
    ASSERT_NO_FATAL_FAILURE(openMemberPage());
    CCNode* row = findBelow(driver.runningScene(), [](CCNode* node) {
        auto* item = dynamic_cast<CCTableViewItem*>(node);
        return item && item->getRowIndex() == 3;
    });
    CCNode* operate = findBelow(row, [](CCNode* node) {
        return dynamic_cast<CCMenuItem*>(node) && node->isVisible() && dynamic_cast<engine::CCMenuItemImage*>(node);
    });
    ASSERT_NE(operate, nullptr);
    ASSERT_TRUE(driver.tap(operate)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pKickMemberBtn") != nullptr; }, "the rights"));
    SeptBaseDialog* rights = topDialog();

    // The fifth button of the rights dialog leaves the message; the rights dialog stays beneath.
    ASSERT_TRUE(driver.tap(topDialogButton(4))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return showing<LeaveMessageDialog>() != nullptr; }, "the message dialog"));
    LeaveMessageDialog* message = showing<LeaveMessageDialog>();
    EXPECT_EQ(message->getTargetId(), 20004u);
    EXPECT_EQ(topDialog(), rights);
    const std::string words = "Guard the <b>%s</b> gate";
    ASSERT_TRUE(driver.tap(message->getEditBox())) << driver.lastError();
    driver.type(words);
    if (UIResponder* field = UIResponder::firstResponder()) field->resignFirstResponder();
    ASSERT_TRUE(driver.step(2));
    ASSERT_TRUE(shoot("sept_leave_message_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pSendBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_LeaveMessage)) << driver.lastError();
    const auto sent = lastRequest<brel::C2S_LeaveMessage>(brel::ID_C2S_LeaveMessage);
    EXPECT_EQ(sent.id(), 20004u);
    EXPECT_EQ(sent.text(), words);
    ASSERT_TRUE(driver.stepUntil([&] { return showing<LeaveMessageDialog>() == nullptr; }, "the message sent"));
    EXPECT_EQ(topDialog(), rights) << "the rights dialog is still open";
}

TEST_F(SeptPagesEndToEndTest, TheMasterLevelsTheClanUpOnceItsContributeSuffices) {
    enterHome(false);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Iron Oaks Lv2")) << driver.lastError();

    // Level 2 to 3: 25 to 30 members, 4 to 5 tasks, for 1000 of the clan's 900 contribute.
    ASSERT_TRUE(press("m_pOperateSeptBtn")) << driver.lastError();
    ASSERT_TRUE(press("m_pLevelupBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pLabelNeedContribute") != nullptr; },
                                 "the level-up dialog"));
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"m_pLabelCurrentLevel", "2"},      {"m_pLabelNextLevel", "3"},   {"m_pLabelCurrentSize", "25"},
        {"m_pLabelNextSize", "30"},         {"m_pLabelCurrentTask", "4"}, {"m_pLabelNextTask", "5"},
        {"m_pLabelNeedContribute", "1000"}, {"m_pLabelContribute", "900"}};
    for (const auto& [member, text] : shown) EXPECT_EQ(label(member), text) << member;
    ASSERT_TRUE(shoot("sept_levelup_dialog")) << driver.lastError();
    EXPECT_NE(showing<SeptUpgradeDialog>(), nullptr);
    ASSERT_TRUE(driver.tap(topDialogButton(1))) << driver.lastError();
    EXPECT_TRUE(awaitText("The clan lacks the contribute for the next level")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_UpLevel), 0u);
    ASSERT_TRUE(closeTopDialog()) << driver.lastError();

    // Two gold blocks bring the contribute to 1000; the level-up goes out and the clan is level 3.
    ASSERT_TRUE(press("m_pDonateBtn")) << driver.lastError();
    for (size_t donated = 1; donated <= 2; ++donated) {
        ASSERT_TRUE(press("m_pUseGoldBlockBtn")) << driver.lastError();
        ASSERT_TRUE(awaitRequest(brel::ID_C2S_DonateGoldBlock, donated)) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                return SeptDataManager::getInstance()->getSeptDetailInfo()->getContribute() == 900 + 50 * int(donated);
            },
            "the contribute after a donation"));
    }
    ASSERT_TRUE(closeTopDialog()) << driver.lastError();
    ASSERT_TRUE(press("m_pLevelupBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelContribute") == "1000"; }, "the new contribute"));
    ASSERT_TRUE(driver.tap(topDialogButton(1))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_UpLevel)) << driver.lastError();
    ASSERT_TRUE(awaitText("The clan rose to level 3")) << driver.lastError();
    EXPECT_EQ(driver.findByMember("m_pLabelNeedContribute"), nullptr);
    ASSERT_TRUE(closeTopDialog()) << driver.lastError();
    ASSERT_TRUE(awaitText("Iron Oaks Lv3")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelMemberNum"), "6/30");
    ASSERT_TRUE(shoot("sept_main_page_levelled_up")) << driver.lastError();
}

// The colour of the clan dialogs' input frame.
const uint32_t kFieldFrame = 0x1a140c;

// The operations' grant button opens the grant with a field for each tier; an amount typed for the
// master goes out with the give button.
TEST_F(SeptPagesEndToEndTest, TheMasterGrantsContributionToATier) {
    ASSERT_NE(openGrant(), nullptr) << driver.lastError();
    EXPECT_EQ(label("m_pLabelTotalContribute"), "900");
    ASSERT_TRUE(shoot("sept_give_contribute_dialog")) << driver.lastError();
    // Each column of the tiers is named above it: the members counted, the amount each is given, the total.
    const std::pair<const char*, int> columns[] = {{"Count", 1}, {"Each", 3}, {"Total", 4}};
    for (const auto& [word, tag] : columns) {
        CCNode* header = driver.findByText(word);
        ASSERT_NE(header, nullptr) << word;
        EXPECT_TRUE(UIDriver::isShown(header)) << word;
        const engine::CCRect above = driver.pixelRectOnWindow(header);
        const engine::CCRect column = driver.pixelRectOnWindow(driver.findByMember("m_pCell1")->getChildByTag(tag));
        EXPECT_TRUE(above.getMinX() < column.getMaxX() && column.getMinX() < above.getMaxX()) << word;
        EXPECT_LE(above.getMaxY(), column.getMinY()) << word << " above its column";
    }
    // Each tier's amount field shows its dark frame while it is still empty: the player sees where
    // to type.
    for (int cell = 1; cell <= 5; ++cell) {
        CCNode* holder = driver.findByMember("m_pCell" + std::to_string(cell))->getChildByTag(3);
        const engine::CCSize size = holder->getContentSize();
        EXPECT_GT(driver.presentedPixelsOver(holder, kFieldFrame, 12), int(size.width * size.height * 3 / 4))
            << "cell " << cell;
    }

    ASSERT_TRUE(typeInto("m_pCell1", "10")) << driver.lastError();
    ASSERT_TRUE(press("m_pGiveBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GrantContribute)) << driver.lastError();
    const auto sent = lastRequest<brel::C2S_GrantContribute>(brel::ID_C2S_GrantContribute);
    EXPECT_EQ(sent.master(), 10u);
    EXPECT_EQ(sent.vice(), 0u);
    EXPECT_EQ(sent.member(), 0u);
}

// At the window Return in a tier's amount goes on to the next tier's field, the tier's total
// written as its editing ends; Return in the members' field, the last, ends the editing.
TEST_F(SeptPagesEndToEndTest, ReturnInTheGrantGoesOnToTheNextTiersField) {
    SeptGiveContributeDialog* grant = openGrant();
    ASSERT_NE(grant, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.step(30)) << "the dialog opened";
    ASSERT_TRUE(driver.clickAndType(grant->getAmountField(0), "")) << driver.lastError();
    for (int tier = 0; tier < SeptGiveContributeDialog::kTiers; ++tier) {
        SCOPED_TRACE(tier);
        ASSERT_NE(UIResponder::firstResponder(), nullptr) << "the tier's field has the keyboard";
        const std::string amount = std::to_string(tier + 2);
        ASSERT_TRUE(driver.typeOnWindow(amount)) << driver.lastError();
        ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
        EXPECT_EQ(std::string(grant->getAmountField(tier)->getText()), amount) << "typed into the tier's own field";
        const int members = SeptGiveContributeDialog::readNumber(grant->getCountLabel(tier)->getString());
        EXPECT_EQ(UIDriver::labelText(grant->getTotalLabel(tier)), std::to_string((tier + 2) * members));
    }
    EXPECT_EQ(UIResponder::firstResponder(), nullptr) << "Return in the last field ends the editing";
    ASSERT_TRUE(driver.typeOnWindow("9")) << driver.lastError();
    for (int tier = 0; tier < SeptGiveContributeDialog::kTiers; ++tier)
        EXPECT_EQ(std::string(grant->getAmountField(tier)->getText()), std::to_string(tier + 2)) << tier;
}

TEST_F(SeptPagesEndToEndTest, AnOrdinaryMemberMayDonateAndLeaveButNotAdministerOrExpel) {
    enterHome(false, true);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Iron Oaks Lv2")) << driver.lastError();
    EXPECT_FALSE(static_cast<CCMenuItem*>(driver.findByMember("m_pChangeNotifyBtn"))->isEnabled());

    ASSERT_TRUE(press("m_pOperateSeptBtn")) << driver.lastError();
    for (const char* member : {"m_pLevelupBtn", "m_pGiveContributeBtn", "m_pDismissBtn", "m_pRefreshBtn",
                               "m_pAdjustPositionBtn", "m_pChangeMasterBtn"})
        EXPECT_FALSE(static_cast<CCMenuItem*>(driver.findByMember(member))->isEnabled()) << member;
    EXPECT_TRUE(static_cast<CCMenuItem*>(driver.findByMember("m_pDonateBtn"))->isEnabled());
    EXPECT_TRUE(static_cast<CCMenuItem*>(driver.findByMember("m_pExitBtn"))->isEnabled());
    ASSERT_TRUE(closeTopDialog()) << driver.lastError();

    // The vice master's row: no kick for an ordinary member.
    ASSERT_TRUE(press("m_pMemberBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_member_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Brenna    LV 10")) << driver.lastError();
    CCNode* row = findBelow(driver.runningScene(), [](CCNode* node) {
        auto* item = dynamic_cast<CCTableViewItem*>(node);
        return item && item->getRowIndex() == 0;
    });
    ASSERT_TRUE(driver.tap(findBelow(row, [](CCNode* node) {
        return dynamic_cast<engine::CCMenuItemImage*>(node) && node->isVisible();
    }))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pKickMemberBtn") != nullptr; }, "the rights"));
    EXPECT_FALSE(static_cast<CCMenuItem*>(driver.findByMember("m_pKickMemberBtn"))->isEnabled());
    EXPECT_TRUE(static_cast<CCMenuItem*>(driver.findByMember("m_pAddFriendBtn"))->isEnabled());
}

// A member leaves the clan, or its master disbands it, from the operations dialog: after the
// confirmation the world lets the clan go, the home page shows and the clan button then offers the
// clan list.
class SeptLeavingEndToEndTest : public SeptEndToEndFixture {
protected:
    void leaveThrough(bool demoted, const char* button, uint32_t request) {
        enterHome(false, demoted);
        ASSERT_TRUE(pressClanButton()) << driver.lastError();
        ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
        ASSERT_TRUE(awaitText("Iron Oaks Lv2")) << driver.lastError();
        ASSERT_TRUE(press("m_pOperateSeptBtn")) << driver.lastError();
        ASSERT_TRUE(press(button)) << driver.lastError();
        ASSERT_TRUE(press("m_pLeftBtn")) << driver.lastError();
        ASSERT_TRUE(awaitRequest(request)) << driver.lastError();
        ASSERT_TRUE(awaitScene("homepage")) << driver.lastError();
        EXPECT_FALSE(SeptDataManager::getInstance()->hasSept());
        EXPECT_TRUE(driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page gone"))
            << driver.lastError();
        ASSERT_TRUE(pressClanButton()) << driver.lastError();
        EXPECT_TRUE(awaitScene("sept_list_page")) << driver.lastError();
    }
};

TEST_F(SeptLeavingEndToEndTest, AMemberWhoLeavesTheClanIsBackHomeWithoutIt) {
    leaveThrough(true, "m_pExitBtn", brel::ID_C2S_QuitSept);
}

TEST_F(SeptLeavingEndToEndTest, AMasterWhoDisbandsTheClanIsBackHomeWithoutIt) {
    leaveThrough(false, "m_pDismissBtn", brel::ID_C2S_Disband);
}

// A member who left comes back by applying: the listed clan's master admits the application at
// once, a second press is refused as the player is in a clan now, and the clan button then opens
// the main page of the clan applied to.
TEST_F(SeptLeavingEndToEndTest, AMemberWhoLeftAppliesAndIsAdmittedToTheClan) {
    leaveThrough(true, "m_pExitBtn", brel::ID_C2S_QuitSept);
    // The list stands at whichever ten clans it reached last in this run; any row will do.
    CCNode* apply = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (apply = driver.findByMember("m_pApplyBtn")) != nullptr; }, "a clan row"))
        << driver.lastError();
    const auto* applied = SeptListDataManager::getInstance()->getSeptSimpleInfo(
        size_t(static_cast<CCTableViewItem*>(findBelow(driver.runningScene(), [&](CCNode* node) {
                   return dynamic_cast<CCTableViewItem*>(node) &&
                          findBelow(node, [&](CCNode* inner) { return inner == apply; });
               }))->getRowIndex()));
    ASSERT_NE(applied, nullptr);
    const std::string clan = applied->getName();
    const std::string heading = clan + " Lv" + std::to_string(applied->getLevel());
    const std::string members = std::to_string(applied->getSize() + 1) + "/";
    // The list the row came from is gone once the clan is joined.
    const size_t counted = applied->getSize() + 1;
    const std::string master = applied->getMasterName();
    ASSERT_TRUE(driver.tap(apply));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_RequestAddSept)) << driver.lastError();
    ASSERT_TRUE(awaitText("Application to " + clan + " sent")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return SeptDataManager::getInstance()->hasSept(); }, "the clan joined"))
        << driver.lastError();
    ASSERT_TRUE(driver.tap(apply));
    EXPECT_TRUE(awaitText("You are in a clan already")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_RequestAddSept), 1u);

    ASSERT_TRUE(driver.tap(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitScene("homepage")) << driver.lastError();
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    EXPECT_TRUE(awaitText(heading)) << driver.lastError();
    EXPECT_EQ(label("m_pLabelMemberNum").substr(0, members.size()), members);
    // The members page lists as many as the count says, the master among them and the player last.
    ASSERT_TRUE(press("m_pMemberBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_member_page")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return SeptDataManager::getInstance()->getMemberList().size() == counted; },
                                 std::to_string(counted) + " members listed"))
        << driver.lastError();
    auto* table = dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableViewExt"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(driver.stepUntil([&] { return table->m_uRowCount == counted; }, "a row each")) << driver.lastError();
    bool led = false;
    for (const auto& member : SeptDataManager::getInstance()->getMemberList())
        led = led || (member->getName() == master && member->getPosition() == 1);
    EXPECT_TRUE(led) << master << " leads the clan";
    EXPECT_EQ(int(testsupport::worldRecord<brel::S2C_GetSeptMemberList>(world).sm_size()), int(counted));
}

// A click on a line of the notice, where the player reads it, starts editing the notice there.
TEST_F(SeptPagesEndToEndTest, AClickOnTheNoticeStartsEditingIt) {
    enterHome(false);
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Clan war on Saturday: everyone to the line-up!")) << driver.lastError();
    ASSERT_TRUE(press("m_pChangeNotifyBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return showing<SeptChangeNotifyDialog>() != nullptr; }, "the notice"));
    ASSERT_TRUE(driver.step(10));
    SeptChangeNotifyDialog* dialog = showing<SeptChangeNotifyDialog>();
    const std::string notice = dialog->getTextArea()->getString();
    ASSERT_EQ(notice, "Clan war on Saturday: everyone to the line-up!");
    CCNode* area = driver.findByMember("m_pInputNode");
    // The notice's two lines from the area's top.
    for (const float below : {12.0f, 37.0f}) {
        SCOPED_TRACE(below);
        const engine::CCPoint line =
            area->convertToWorldSpace(engine::CCPoint(60, area->getContentSize().height - below));
        ASSERT_TRUE(driver.tapOnWindowAt(line)) << driver.lastError();
        ASSERT_TRUE(driver.step(10));
        engine::extension::CCEditBox* box = editBoxIn(driver.findByMember("m_pEditBoxNode"));
        ASSERT_NE(UIResponder::firstResponder(), nullptr) << "the click gives the notice the keyboard";
        EXPECT_EQ(std::string(box->getText()), notice);
        ASSERT_TRUE(driver.pressKey(UIWindowKeyReturn)) << driver.lastError();
        ASSERT_TRUE(driver.step(4));
        EXPECT_EQ(dialog->getTextArea()->getString(), notice);
    }
}

}  // namespace
