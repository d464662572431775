// The line-up reached as a player reaches it: from the home page's main menu to the line-up page
// against the demo world; a bag card equipped into a place through the chooser, applied by the
// world, with the row, its totals and the combo tip following.
#include <gtest/gtest.h>

#include "CardListEquipPage.h"
#include "CheckComboTips.h"
#include "CheckComboUtils.h"
#include "tools/CCAsynImageLoader.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "LineUpListTableViewCell.h"
#include "LineUpPage.h"
#include "SceneManager.h"
#include "ScrollCardInfoDialog.h"
#include "tools/CCTableViewMenu.h"
#include "SimpleAudioEngine.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "UIKit/UIAlertView.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "textures/CCTextureCache.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/RowButtonProbe.h"
#include "testsupport/UIDriver.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using testsupport::UIDriver;

class LineUpPageEndToEndTest : public testsupport::HomePageTest {
protected:
    bool tapMember(const char* member) {
        engine::CCNode* node = driver.findByMember(member);
        return node && driver.tap(node);
    }
    bool tapAndAwaitScene(const char* member, const std::string& awaited) {
        if (!tapMember(member)) return false;
        return driver.stepUntil([&] { return scene() == awaited; }, "the scene " + awaited);
    }
    // The first combo tip floating over the line-up, or null.
    CheckComboTips* comboTip() {
        LineUpPage* lineup = mainLayer<LineUpPage>();
        if (!lineup) return nullptr;
        engine::CCArray* children = lineup->getRootNode()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* tip = dynamic_cast<CheckComboTips*>(children->objectAtIndex(i))) return tip;
        return nullptr;
    }
    // Rows slide in as their page enters; a row is tapped once it has stood in place a few frames.
    bool awaitStill(engine::CCNode* row) {
        int stillFrames = 0;
        return row && driver.stepUntil(
                          [&] {
                              stillFrames = row->getPositionX() == 0.0f ? stillFrames + 1 : 0;
                              return stillFrames > 5;
                          },
                          "the row to stand still");
    }
    static std::string range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }
};

// One road per test program run: the client's road to the home page is walked once per process.
TEST_F(LineUpPageEndToEndTest, ABagWeaponChosenForAnEmptyPlaceIsEquippedByTheWorld) {
    ASSERT_TRUE(tapAndAwaitScene("m_pLineupBtn", "lineuppage")) << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("lineuppage"));
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Arthur") != nullptr; }, "Arthur's row"))
        << driver.lastError();
    EXPECT_NE(driver.findByText("Lancelot"), nullptr);
    // Arthur and Lancelot stand together: the Round Table is complete and the row shows the totals.
    const SlotInfo* arthur = SlotInfoList::getSlotByNumber(1);
    ASSERT_NE(arthur, nullptr);
    EXPECT_TRUE(isComboSkillComplete(arthur->comboSkills, 3001));
    EXPECT_NE(driver.findByText(range(arthur->min_attack, arthur->max_attack)), nullptr);
    EXPECT_NE(driver.findByText("Round Table"), nullptr);
    shoot("lineuppage.png");

    SlotInfo* lancelot = SlotInfoList::getSlotByNumber(2);
    ASSERT_NE(lancelot, nullptr);
    EXPECT_FALSE(isComboSkillComplete(lancelot->comboSkills, 3004));
    const int attackBefore = lancelot->min_attack;
    EXPECT_NE(driver.findByText(range(lancelot->min_attack, lancelot->max_attack)), nullptr);

    // Lancelot's empty weapon place opens the chooser for weapons: the bag holds one, the Knight's Blade.
    auto* row = dynamic_cast<LineUpListTableViewCell*>(mainLayer<LineUpPage>()->getTableView()->cellAtIndex(1));
    ASSERT_NE(row, nullptr);
    // The rows slide in as the page enters; the place is tapped once its row stands still, the list
    // scrolled up to it.
    ASSERT_TRUE(awaitStill(row)) << driver.lastError();
    ASSERT_TRUE(driver.scrollUntilShown(mainLayer<LineUpPage>()->getTableView(), engine::CCPoint(0, 120),
                                        [&]() -> engine::CCNode* { return row->getPlaceButton(1); }))
        << driver.lastError();
    ASSERT_TRUE(awaitStill(row)) << driver.lastError();
    // The empty place shows its frame (its button is an unseen hit area), so a player sees where to tap.
    engine::CCNode* weaponPlace = driver.findByMemberUnder(row, "m_pWeaponInfoNode");
    ASSERT_NE(weaponPlace, nullptr);
    EXPECT_GT(driver.presentedPixelsOver(weaponPlace, 0x3a3a48, 12), 200);
    ASSERT_TRUE(driver.tap(row->getPlaceButton(1))) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([&] { return scene() == "cardequippage" && mainLayer<CardListEquipPage>(); }, "the chooser"))
        << driver.lastError();
    CardListEquipPage* chooser = mainLayer<CardListEquipPage>();
    EXPECT_EQ(chooser->getSlotType(), 1);
    ASSERT_EQ(chooser->getCardList()->count(), 1u);
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Knight's Blade LV1") != nullptr; }, "the blade's row"))
        << driver.lastError();
    shoot("cardequippage.png");

    // Choosing it: the line-up page beneath sends the equip request, the world applies it and the chooser closes.
    ASSERT_TRUE(awaitStill(chooser->getTableView()->cellAtIndex(0))) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pCellButton")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "lineuppage" && comboTip() != nullptr; },
                                 "the line-up with its combo tip"))
        << driver.lastError();
    const std::vector<uint32_t> ids = received();
    EXPECT_NE(std::find(ids.begin(), ids.end(), uint32_t(brel::ID_C2S_EquipCard)), ids.end());
    const out_base::Slot& applied = world.world().state<brel::S2C_GetSlotList>().slot(1);
    EXPECT_EQ(applied.weapon_id(), 13u);
    EXPECT_NE(DataManager::getInstance()->findEquippedEquipmentById(13u), nullptr);
    EXPECT_EQ(DataManager::getInstance()->findUnequippedEquipmentById(13u), nullptr);

    // The blade completes Lancelot's Sworn Blade: the tip names it, the totals rise and the row shows them.
    lancelot = SlotInfoList::getSlotByNumber(2);
    EXPECT_EQ(lancelot->weapon_id, 13);
    EXPECT_TRUE(isComboSkillComplete(lancelot->comboSkills, 3004));
    const std::string& tip = comboTip()->getUtils()->getTipText();
    EXPECT_NE(tip.find("Sworn Blade"), std::string::npos) << tip;
    EXPECT_NE(tip.find("30-30"), std::string::npos) << tip;
    EXPECT_GT(lancelot->min_attack, attackBefore);
    EXPECT_NE(driver.findByText(range(lancelot->min_attack, lancelot->max_attack)), nullptr);
    EXPECT_NE(driver.findByText("LV1"), nullptr);
    shoot("lineuppage_equipped.png");
}

// The rows below the view come in when the list is dragged: the third knight's button opens its
// information like the first two, and the locked row's buttons, a place of no slot, are ignored.
TEST_F(LineUpPageEndToEndTest, TheRowsBroughtInByADragTakeTaps) {
    ASSERT_TRUE(tapAndAwaitScene("m_pLineupBtn", "lineuppage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Arthur") != nullptr; }, "Arthur's row"))
        << driver.lastError();
    engine::extension::CCTableView* table = mainLayer<LineUpPage>()->getTableView();
    ASSERT_TRUE(awaitStill(table->cellAtIndex(0))) << driver.lastError();
    const engine::CCSize view = table->getViewSize();
    const engine::CCPoint middle = table->convertToWorldSpace(engine::CCPoint(view.width / 2, view.height / 2));
    const engine::CCPoint stroke(0, view.height * 0.4f);
    ASSERT_TRUE(driver.dragOnWindow(middle - stroke, middle + stroke)) << driver.lastError();
    ASSERT_TRUE(driver.step(120));
    ASSERT_TRUE(driver.scrollUntilShown(table, engine::CCPoint(0, 120), [&]() -> engine::CCNode* {
        return table->cellAtIndex(3);
    })) << driver.lastError();
    auto* third = dynamic_cast<LineUpListTableViewCell*>(table->cellAtIndex(2));
    auto* locked = dynamic_cast<LineUpListTableViewCell*>(table->cellAtIndex(3));
    ASSERT_NE(third, nullptr);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->getSlotInfo(), nullptr);

    ASSERT_TRUE(driver.tap(locked->getPlaceButton(0))) << driver.lastError();
    ASSERT_TRUE(driver.step(30));
    EXPECT_EQ(findInScene<ScrollCardInfoDialog>(), nullptr) << "the locked row's knight place is ignored";
    EXPECT_EQ(scene(), "lineuppage");

    ASSERT_TRUE(driver.tap(third->getPlaceButton(0))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return findInScene<ScrollCardInfoDialog>() != nullptr; }, "Gawain's card"))
        << driver.lastError();
}

// A row button half out of the list takes no tap on its part outside the list, where the page's
// own controls are, for the rows the list reads while it is set up and for those a drag brings in;
// the part inside still takes one.
TEST_F(LineUpPageEndToEndTest, ATapBesideTheListReachesNoRowButton) {
    ASSERT_TRUE(tapAndAwaitScene("m_pLineupBtn", "lineuppage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Arthur") != nullptr; }, "Arthur's row"))
        << driver.lastError();
    engine::extension::CCTableView* table = mainLayer<LineUpPage>()->getTableView();
    ASSERT_TRUE(awaitStill(table->cellAtIndex(0))) << driver.lastError();
    testsupport::RowButtonProbe probe;
    std::string fault;
    EXPECT_TRUE(probe.tapBesideTheList(
        driver, table, [&] { return scene() == "lineuppage"; }, fault))
        << fault;
}

// A row's lights, lit or not, are round lamps standing on the row: at each corner of a light's box
// the row shows through as it does just beside the box, and the lamp's middle is not the row's.
TEST_F(LineUpPageEndToEndTest, ARowsLightsAreLampsNotEmptyFrames) {
    ASSERT_TRUE(tapAndAwaitScene("m_pLineupBtn", "lineuppage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Arthur") != nullptr; }, "Arthur's row"))
        << driver.lastError();
    auto* row = dynamic_cast<LineUpListTableViewCell*>(mainLayer<LineUpPage>()->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(awaitStill(row)) << driver.lastError();
    engine::CCNode* lights = driver.findByMemberUnder(row, "m_lightMenu");
    ASSERT_NE(lights, nullptr);
    const PresentedFrame* frame = driver.redrawnFrame();
    ASSERT_NE(frame, nullptr);
    for (int tag = 1; tag <= 3; ++tag) {
        engine::CCNode* light = lights->getChildByTag(tag);
        ASSERT_NE(light, nullptr) << "light " << tag;
        const engine::CCRect box = driver.pixelRectOnWindow(light);
        const int left = int(box.getMinX()), top = int(box.getMinY());
        const int right = int(box.getMaxX()) - 1, bottom = int(box.getMaxY()) - 1;
        const std::uint32_t beside = frame->pixel(left - 3, top - 3);
        EXPECT_EQ(beside, frame->pixel(left + 1, top + 1)) << "light " << tag << ": its top left corner";
        EXPECT_EQ(frame->pixel(right + 3, bottom + 3), frame->pixel(right - 1, bottom - 1))
            << "light " << tag << ": its bottom right corner";
        EXPECT_NE(beside, frame->pixel((left + right) / 2, (top + bottom) / 2)) << "light " << tag;
    }
}

// The world with the bag's blade on Lancelot's weapon place too, so that both rows show a weapon.
class LineUpTwoWeaponsTest : public LineUpPageEndToEndTest {
protected:
    void prepareWorld() override {
        brel::S2C_GetCard& cards = world.world().state<brel::S2C_GetCard>();
        ASSERT_EQ(cards.unequipped_equipment_size(), 1);
        *cards.add_equipped_equipment() = cards.unequipped_equipment(0);
        cards.clear_unequipped_equipment();
        world.world().state<brel::S2C_GetSlotList>().mutable_slot(1)->set_weapon_id(13);
    }
    // The weapon icon of a row: the sprite at tag 2 of its weapon place.
    engine::CCSprite* weaponIcon(engine::CCNode* row) {
        engine::CCNode* place = driver.findByMemberUnder(row, "m_pWeaponInfoNode");
        return place ? dynamic_cast<engine::CCSprite*>(place->getChildByTag(2)) : nullptr;
    }
};

// A row the list hands to another slot (as it does with the rows a scroll takes out of sight) shows
// no weapon of the slot before it: its weapon icon stays hidden until its own picture is there.
TEST_F(LineUpTwoWeaponsTest, AReusedRowShowsNoIconOfTheSlotBefore) {
    ASSERT_TRUE(tapAndAwaitScene("m_pLineupBtn", "lineuppage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText("Arthur") != nullptr; }, "Arthur's row"))
        << driver.lastError();
    engine::extension::CCTableView* table = mainLayer<LineUpPage>()->getTableView();
    auto* row = dynamic_cast<LineUpListTableViewCell*>(table->cellAtIndex(0));
    ASSERT_TRUE(awaitStill(row)) << driver.lastError();
    engine::CCSprite* icon = weaponIcon(row);
    ASSERT_NE(icon, nullptr);
    ASSERT_TRUE(driver.stepUntil([&] { return icon->isVisible() && icon->getTexture(); }, "Arthur's weapon"))
        << driver.lastError();
    engine::CCTexture2D* arthursWeapon = icon->getTexture();

    // The blade's picture is not loaded yet when the row is handed to Lancelot's slot.
    const EquipmentCfg* blade = ConfigDataManager::getInstance()->getEquipmentCfg(2003);
    ASSERT_NE(blade, nullptr);
    const std::string key = CCAsynImageLoader::mineImageName(blade->icon_path);
    engine::CCTextureCache* textures = engine::CCTextureCache::sharedTextureCache();
    textures->removeTextureForKey(key.c_str());
    ASSERT_EQ(textures->textureForKey(key.c_str()), nullptr);
    row->setSlotInfo(SlotInfoList::getSlotByNumber(2));
    EXPECT_FALSE(icon->isVisible() && icon->getTexture() == arthursWeapon)
        << "the reused row shows Arthur's weapon in Lancelot's place";
    ASSERT_TRUE(driver.stepUntil([&] { return icon->isVisible(); }, "the blade's picture")) << driver.lastError();
    EXPECT_EQ(icon->getTexture(), textures->textureForKey(key.c_str()));
    EXPECT_NE(icon->getTexture(), arthursWeapon);
}

}  // namespace
