// The clan pages reached as a player reaches them: from the home page's clan button a player
// without a clan browses the clan list, applies, founds a clan and lands on its main page, opens
// the members, donates and edits the notice; a master of the demo clan expels a member.
#include <gtest/gtest.h>

#include "GUI/CCEditBox/CCEditBox.h"
#include "SceneManager.h"
#include "SeptBaseDialog.h"
#include "SeptDataManager.h"
#include "SeptListDataManager.h"
#include "SimpleAudioEngine.h"
#include "UIKit/UIAlertView.h"
#include "UIKit/UIKeyboard.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HomePageRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewItem.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

using engine::CCMenuItem;
using engine::CCNode;
using testsupport::UIDriver;

const int kSeptIconTag = 3;
const int kClanLevel = 40;

// Depth first, the first node below the root that matches.
CCNode* findBelow(CCNode* root, const std::function<bool(CCNode*)>& match) {
    if (!root) return nullptr;
    if (match(root)) return root;
    if (!root->getChildren()) return nullptr;
    for (unsigned i = 0; i < root->getChildren()->count(); ++i)
        if (CCNode* found = findBelow(static_cast<CCNode*>(root->getChildren()->objectAtIndex(i)), match)) return found;
    return nullptr;
}

engine::extension::CCEditBox* editBoxIn(CCNode* area) {
    return dynamic_cast<engine::extension::CCEditBox*>(
        findBelow(area, [](CCNode* node) { return dynamic_cast<engine::extension::CCEditBox*>(node) != nullptr; }));
}

class SeptPagesEndToEndTest : public ::testing::Test {
protected:
    // The demo player at the clan's level; without a clan when clanless.
    void enterHome(bool clanless) {
        ASSERT_TRUE(world.start()) << world.error();
        {
            std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
            world.world().state<brel::S2C_GetRole>().mutable_role()->set_level(kClanLevel);
            if (clanless) world.world().state<brel::S2C_Sept>().mutable_sm()->set_id(0);
        }
        ASSERT_TRUE(driver.start(world.clientOptions(home.file("home")))) << driver.lastError();
        SceneManager::getInstance()->relogin(true);
        ASSERT_TRUE(testsupport::enterHomePage(driver, world.frameKey())) << driver.lastError();
        if (driver.stepUntil([&] { return driver.visibleAlert() != nullptr; }, "the start-up notice")) {
            ASSERT_TRUE(driver.answerAlert(driver.visibleAlert()->buttonTitles().front())) << driver.lastError();
        }
    }
    void TearDown() override {
        driver.stop();
        world.stop();
        audio::SimpleAudioEngine::end();
    }

    std::string scene() { return SceneManager::getInstance()->getCurrentSceneName(); }
    std::string label(const char* member) { return UIDriver::labelText(driver.findByMember(member)); }
    size_t count(uint32_t command) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        size_t n = 0;
        for (const devserver::Frame& frame : world.server().game().received()) n += frame.command == command;
        return n;
    }
    bool awaitRequest(uint32_t command, size_t times = 1) {
        return driver.stepUntil([&] { return count(command) >= times; }, "request " + std::to_string(command));
    }
    bool awaitScene(const std::string& name) {
        return driver.stepUntil([&] { return scene() == name; }, "the scene " + name, 1200);
    }
    bool awaitText(const std::string& text) {
        return driver.stepUntil([&] { return driver.findByText(text) != nullptr; }, "the text \"" + text + "\"");
    }
    // A button of the page or dialog on top, pressed through the touch injection.
    bool press(const char* member) {
        CCNode* node = nullptr;
        if (!driver.stepUntil([&] { return (node = driver.findByMember(member)) != nullptr; }, member)) return false;
        return driver.tap(node) && driver.step(2);
    }
    bool shoot(const std::string& name) {
        const std::string shot = home.file("shots/" + name + ".png");
        return driver.saveFrame(shot) && std::filesystem::exists(shot);
    }
    // The home page's clan button in its function strip: the item showing the clan icon.
    bool pressClanButton() {
        engine::CCSpriteFrame* icon =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("homepage_icon_btn_sept.png");
        CCNode* button = nullptr;
        auto find = [&] {
            button = findBelow(driver.runningScene(), [&](CCNode* node) {
                auto* item = dynamic_cast<engine::CCMenuItemImage*>(node);
                auto* image = item ? dynamic_cast<engine::CCSprite*>(item->getNormalImage()) : nullptr;
                return image && icon && image->isFrameDisplayed(icon);
            });
            return button != nullptr;
        };
        return driver.stepUntil(find, "the clan button") && driver.tap(button);
    }
    // The close button of the clan dialog on top: the first button of its layout.
    bool closeTopDialog() {
        std::vector<SeptBaseDialog*> dialogs;
        findBelow(driver.runningScene(), [&](CCNode* node) {
            if (auto* dialog = dynamic_cast<SeptBaseDialog*>(node)) dialogs.push_back(dialog);
            return false;
        });
        if (dialogs.empty()) return false;
        SeptBaseDialog* top = dialogs.back();
        top->retain();
        CCNode* close = findBelow(top, [](CCNode* node) { return dynamic_cast<CCMenuItem*>(node) != nullptr; });
        const bool closed = close && driver.tap(close) && driver.step(2) && !top->getParent();
        top->release();
        return closed;
    }
    // Types into the clan dialog's box in the area: a tap opens the keyboard, Done ends the editing.
    bool typeInto(const char* area, const std::string& text) {
        engine::extension::CCEditBox* box = editBoxIn(driver.findByMember(area));
        if (!box || !driver.tap(box)) return false;
        for (int i = 0; i < 80; ++i) UIKeyboard::shared().typeBackspace();
        driver.type(text);
        auto* field = dynamic_cast<UITextField*>(UIResponder::firstResponder());
        if (!field) return false;
        field->pressReturn();
        return driver.step(4);
    }

    testsupport::DevServerFixture world;
    TempDirectory home;
    UIDriver driver;
};

TEST_F(SeptPagesEndToEndTest, AClanlessPlayerAppliesFoundsAClanDonatesAndEditsTheNotice) {
    enterHome(true);

    // The clan list: the world's three clans and the refresh row, after the cool-down was asked for.
    ASSERT_TRUE(pressClanButton()) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_list_page")) << driver.lastError();
    EXPECT_TRUE(awaitRequest(brel::ID_C2S_GetCreateSeptColdDownTime));
    ASSERT_TRUE(awaitText("Silver Elms   LV 1")) << driver.lastError();
    auto* table = dynamic_cast<CCTableViewExt*>(driver.findByMember("m_pTableView"));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->m_uRowCount, 4u);
    EXPECT_TRUE(driver.findByText("Hale") != nullptr);
    EXPECT_TRUE(driver.findByText("9/30") != nullptr);
    EXPECT_FALSE(driver.findByMember("m_pLabelTimer")->isVisible());
    ASSERT_TRUE(shoot("sept_list_page")) << driver.lastError();

    // Applying: the first press is sent and accepted, a second is refused on the spot.
    CCNode* apply = driver.findByMember("m_pApplyBtn");
    ASSERT_NE(apply, nullptr);
    const std::string clan =
        SeptListDataManager::getInstance()
            ->getSeptSimpleInfo(
                size_t(static_cast<CCTableViewItem*>(findBelow(driver.runningScene(),
                                                               [&](CCNode* node) {
                                                                   return dynamic_cast<CCTableViewItem*>(node) &&
                                                                          findBelow(node, [&](CCNode* inner) {
                                                                              return inner == apply;
                                                                          });
                                                               }))
                           ->getRowIndex()))
            ->getName();
    ASSERT_TRUE(driver.tap(apply));
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_RequestAddSept)) << driver.lastError();
    ASSERT_TRUE(awaitText("Application to " + clan + " sent")) << driver.lastError();
    ASSERT_TRUE(driver.tap(apply));
    EXPECT_TRUE(awaitText("You have applied to this clan")) << driver.lastError();
    EXPECT_EQ(count(brel::ID_C2S_RequestAddSept), 1u);

    // Founding: a name of seven characters is refused, one of six is sent.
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
    EXPECT_EQ(label("m_pLabelMasterName"), "Aldric");
    EXPECT_EQ(label("m_pLabelMemberNum"), "1/20");
    ASSERT_TRUE(awaitText("Welcome to Oakens!")) << driver.lastError();
    EXPECT_TRUE(static_cast<CCMenuItem*>(driver.findByMember("m_pChangeNotifyBtn"))->isEnabled());
    ASSERT_TRUE(shoot("sept_main_page")) << driver.lastError();

    // The members: the founder alone, without an operation button on the own row.
    ASSERT_TRUE(press("m_pMemberBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_member_page")) << driver.lastError();
    ASSERT_TRUE(awaitText("Aldric    LV 40")) << driver.lastError();
    EXPECT_EQ(label("m_pLabelMemberNum"), "1/20");
    EXPECT_FALSE(driver.findByMember("m_pOperationBtn")->isVisible());
    ASSERT_TRUE(shoot("sept_member_page")) << driver.lastError();
    ASSERT_TRUE(press("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(awaitScene("sept_main_page")) << driver.lastError();

    // Donating a gold block through the operations: the bag and the clan's contribute follow.
    ASSERT_TRUE(press("m_pOperateSeptBtn")) << driver.lastError();
    ASSERT_TRUE(shoot("sept_operations_dialog")) << driver.lastError();
    ASSERT_TRUE(press("m_pDonateBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelTipNum2") == "3"; }, "the gold blocks held"));
    EXPECT_EQ(label("m_pLabelTipNum1"), "2");
    EXPECT_EQ(label("m_pLabelLimitCount"), "0/5");
    EXPECT_EQ(label("m_pLabelPrice"), "50");
    ASSERT_TRUE(press("m_pUseGoldBlockBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_DonateGoldBlock)) << driver.lastError();
    ASSERT_TRUE(awaitText("Donation received, thank you!")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return label("m_pLabelTipNum2") == "2"; }, "one gold block fewer"));
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        EXPECT_EQ(world.world().state<brel::S2C_Sept>().sm().contribute(), 50u);
    }
    ASSERT_TRUE(shoot("sept_donate_dialog")) << driver.lastError();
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
    for (const auto& member : SeptDataManager::getInstance()->getMemberList()) names.push_back(member->getName());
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
}

}  // namespace
