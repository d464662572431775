// The loot scene reached as a player reaches it: from the home page's loot button, against the demo
// world. A missing piece is chosen, its holders are listed and one is looted in a battle that
// yields the piece; a book whose pieces are all held is compounded and finished at once, and its
// animation leads to the award scene.
#include "BattleAnimationPage.h"
#include "BattleResultDialog.h"
#include "CompoundBookAnimation.h"
#include "CompoundStartBookDialog.h"
#include "ConfirmDialog.h"
#include "ItemInfoDialog.h"
#include "DataManager.h"
#include "HomePage.h"
#include "LootDataManager.h"
#include "LootPlayerDetailLayer.h"
#include "LootPlayerTableViewCell.h"
#include "LootScene.h"
#include "LootbookDetailLayer.h"
#include "LootbookTableViewCell.h"
#include "PreviewResult.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/InfoBarText.h"
#include "testsupport/HomePageRoadTest.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialog.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTimerLabelTTF.h"

#include <filesystem>
#include <string>

namespace {

using namespace engine;
using testsupport::UIDriver;

const int kBattleFrames = 3000;
const int kFlamePageThree = 4813;

class LootSceneEndToEndTest : public testsupport::HomePageRoadTest {
protected:
    // The home page's big loot button.
    CCNode* lootButton() {
        HomePage* page = mainLayer<HomePage>();
        CCNode* menu = page ? page->getRootNode()->getChildByTag(HomePage::kFunctionMenuTag) : nullptr;
        return menu ? menu->getChildByTag(HomePage::kLootButtonTag) : nullptr;
    }
    LootScene* openLoot() {
        if (!driver.tap(lootButton())) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<LootScene>() != nullptr; }, "the loot scene")) return nullptr;
        LootScene* loot = mainLayer<LootScene>();
        if (!awaitRequest(brel::ID_C2S_GetSynthesis) || !driver.step(20)) return nullptr;
        return loot;
    }
    LootbookTableViewCell* book(LootScene* loot, unsigned index) { return loot->getBookList()->rowAt(index); }
    std::string count(LootbookTableViewCell* row, int slot) { return UIDriver::labelText(row->getPieceCount(slot)); }
    CCNode* member(CCDialog* dialog, const char* name) { return driver.findByMemberUnder(dialog, name); }
    std::string text(CCDialog* dialog, const char* name) { return UIDriver::labelText(member(dialog, name)); }
    // The label under the node that shows exactly this text, depth first.
    static CCNode* labelUnder(CCNode* node, const std::string& shown) {
        if (auto* label = dynamic_cast<CCLabelTTF*>(node))
            if (UIDriver::labelText(label) == shown) return label;
        CCArray* children = node ? node->getChildren() : nullptr;
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (CCNode* found = labelUnder(static_cast<CCNode*>(children->objectAtIndex(i)), shown)) return found;
        return nullptr;
    }
    // The number stands on the window just after the caption that says what it counts, on its line.
    void expectAfterCaption(CCDialog* dialog, const char* number, const char* caption) {
        CCNode* word = labelUnder(dialog, caption);
        ASSERT_NE(word, nullptr) << caption;
        const CCRect before = driver.pixelRectOnWindow(word), value = driver.pixelRectOnWindow(member(dialog, number));
        EXPECT_GT(value.getMinX(), before.getMaxX()) << caption;
        EXPECT_LT(value.getMinX() - before.getMaxX(), 40.f) << caption;
        EXPECT_NEAR(value.getMinY() + value.size.height / 2, before.getMinY() + before.size.height / 2, 6.f) << caption;
    }
    template <class Dialog>
    Dialog* await(const std::string& what) {
        driver.stepUntil([&] { return shown<Dialog>() != nullptr; }, what);
        return shown<Dialog>();
    }
    LootPlayerTableViewCell* holder(LootPlayerDetailLayer* list, unsigned index) {
        return dynamic_cast<LootPlayerTableViewCell*>(list->getTableView()->cellAtIndex(index));
    }
    CCNode* lootButtonOf(LootPlayerTableViewCell* row) {
        CCNode* root = static_cast<CCNode*>(row->getChildren()->objectAtIndex(0));
        CCNode* menu = root->getChildByTag(9);
        return menu ? menu->getChildByTag(10) : nullptr;
    }
    // Plays the battle the server resolved to its outcome and leaves it with a tap.
    void playBattle() {
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == "battlescene"; }, "the battle", 900))
            << driver.lastError();
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                BattleAnimationPage* battle = mainLayer<BattleAnimationPage>();
                return battle && battle->getClickToContinue()->isVisible();
            },
            "the outcome", kBattleFrames))
            << driver.lastError();
        driver.tapAt(CCPoint(320, 480));
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == "lootpage" && shown<BattleResultDialog>(); },
                                     "the result dialog on the loot scene"))
            << driver.lastError();
    }
};

TEST_F(LootSceneEndToEndTest, AMissingPieceIsLootedFromAHolder) {
    LootScene* loot = openLoot();
    ASSERT_TRUE(loot) << driver.lastError();
    EXPECT_EQ("lootpage", scene());
    EXPECT_TRUE(awaitRequest(brel::ID_C2S_GetRemainingDuration)) << driver.lastError();
    EXPECT_EQ((std::vector<unsigned>{4801, 4802}), loot->getBookList()->getBooks());
    LootbookTableViewCell* flames = book(loot, 0);
    ASSERT_TRUE(flames);
    EXPECT_EQ("Tome of Flames", label("m_pLabelBookName"));
    EXPECT_EQ((std::vector<std::string>{"1", "2", "0", "0", "0", "0"}),
              (std::vector<std::string>{count(flames, 0), count(flames, 1), count(flames, 2), count(flames, 3),
                                        count(flames, 4), count(flames, 5)}));
    // Three pieces: three slots to tap, the other three disabled with their plates hidden.
    for (int slot = 0; slot < LootbookTableViewCell::kSlotCount; ++slot) {
        EXPECT_EQ(slot < 3, flames->getPieceButton(slot)->isEnabled()) << slot;
        EXPECT_EQ(slot < 3, flames->getPieceCount(slot)->getParent()->isVisible()) << slot;
    }
    EXPECT_TRUE(flames->getCompositeButton()->isVisible());
    EXPECT_FALSE(flames->hasAllPieces());
    ASSERT_TRUE(driver.saveFrame(home.file("shots/lootpage.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/lootpage.png")));

    // The missing third page is chosen and looted.
    ASSERT_TRUE(driver.tap(flames->getPieceButton(2))) << driver.lastError();
    ItemInfoDialog* piece = await<ItemInfoDialog>("the piece's information");
    ASSERT_TRUE(piece) << driver.lastError();
    EXPECT_NE(nullptr, driver.findByText("Flame Page III"));
    ASSERT_TRUE(driver.stepUntil([&] { return piece->getLeftButton()->isVisible(); }, "the loot button"));
    // A piece has no level, values or skills: none of their places shows empty.
    for (const char* part : {"m_pLevel", "m_pExpProgress", "m_pAttackIcon", "m_pDefenseIcon", "m_pSkillRoot"})
        EXPECT_FALSE(member(piece, part) == nullptr || UIDriver::isShown(member(piece, part))) << part;
    // It tells how many of it the player holds, as only a piece's card does.
    ASSERT_NE(member(piece, "m_pLabelCurItemNum"), nullptr);
    EXPECT_TRUE(driver.stepUntil([&] { return UIDriver::isShown(member(piece, "m_pLabelCurItemNum")); }, "the count"))
        << driver.lastError();
    EXPECT_EQ(text(piece, "m_pLabelCurItemNum"), "0");
    EXPECT_TRUE(UIDriver::isShown(driver.findByText("Held:")));
    ASSERT_TRUE(driver.tap(piece->getLeftButton())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return loot->getPlayerList()->getParent() != nullptr; }, "the holders"))
        << driver.lastError();
    EXPECT_EQ(nullptr, loot->getBookList()->getParent());
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_GetLootRole)) << driver.lastError();
    const brel::C2S_GetLootRole asked = received<brel::C2S_GetLootRole>(brel::ID_C2S_GetLootRole)[0];
    EXPECT_EQ(uint32_t(kFlamePageThree), asked.item_info_id());
    EXPECT_EQ(0u, asked.begin_index());
    EXPECT_EQ(10u, asked.end_index());
    LootPlayerDetailLayer* holders = loot->getPlayerList();
    ASSERT_TRUE(driver.stepUntil([&] { return holders->getTableView()->m_uRowCount == 3; }, "two holders and refresh"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(20));
    EXPECT_TRUE(driver.findByText("Holders LV11-LV20"));
    // The holders' list shows the information bar at the window's top edge, as every page does.
    ASSERT_NE(testsupport::infoBar(driver), nullptr);
    EXPECT_NEAR(driver.pixelRectOnWindow(testsupport::infoBar(driver)).getMinY(), 0, 1);
    LootPlayerTableViewCell* morgana = holder(holders, 0);
    LootPlayerTableViewCell* ywain = holder(holders, 1);
    ASSERT_TRUE(morgana && ywain);
    EXPECT_EQ("Morgana", UIDriver::labelText(morgana->getNameLabel()));
    EXPECT_TRUE(morgana->chanceLabel(1)->isVisible());  // two levels below the player: normal
    EXPECT_FALSE(morgana->chanceLabel(0)->isVisible());
    EXPECT_TRUE(ywain->chanceLabel(2)->isVisible());  // 33 levels above the player: high
    ASSERT_TRUE(driver.saveFrame(home.file("shots/loot_players.png"))) << driver.lastError();

    ASSERT_TRUE(driver.tap(lootButtonOf(morgana))) << driver.lastError();
    PreviewResult* preview = await<PreviewResult>("the loot preview");
    ASSERT_TRUE(preview) << driver.lastError();
    EXPECT_EQ("Morgana", text(preview, "m_pLabelDefence"));
    EXPECT_EQ("A fair chance to take Flame Page III from them.", text(preview, "m_pLabelDesc"));
    EXPECT_TRUE(member(preview, "m_pLootBtn")->isVisible());
    EXPECT_FALSE(member(preview, "m_pPlunderBtn")->isVisible());
    ASSERT_TRUE(driver.tap(member(preview, "m_pLootBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_Loot)) << driver.lastError();
    const brel::C2S_Loot sent = received<brel::C2S_Loot>(brel::ID_C2S_Loot)[0];
    EXPECT_EQ(10021u, sent.role_id());
    EXPECT_EQ(uint32_t(kFlamePageThree), sent.item_info_id());

    ASSERT_NO_FATAL_FAILURE(playBattle());
    // The won piece brought the book list back, where it counts as held.
    EXPECT_NE(nullptr, loot->getBookList()->getParent());
    EXPECT_EQ(1, DataManager::getInstance()->getItemCountByInfoId(kFlamePageThree));
    BattleResultDialog* result = shown<BattleResultDialog>();
    CCNode* again = dynamic_cast<CCNode*>(result->boundMember("onAgain"));
    ASSERT_TRUE(again);
    ASSERT_TRUE(driver.tap(again)) << driver.lastError();
    preview = await<PreviewResult>("the preview for the next attempt");
    ASSERT_TRUE(preview) << driver.lastError();
    EXPECT_EQ("Morgana", text(preview, "m_pLabelDefence"));
    ASSERT_TRUE(driver.tap(preview->getRootNode()->getChildByTag(9)->getChildByTag(2))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return shown<PreviewResult>() == nullptr; }, "the preview closed"))
        << driver.lastError();
    EXPECT_EQ("1", count(book(loot, 0), 2));
}

TEST_F(LootSceneEndToEndTest, ABookWithEveryPieceIsCompoundedAndFinishedAtOnce) {
    LootScene* loot = openLoot();
    ASSERT_TRUE(loot) << driver.lastError();
    LootbookTableViewCell* tides = book(loot, 1);
    ASSERT_TRUE(tides);
    EXPECT_TRUE(tides->hasAllPieces());
    const int gold = DataManager::getInstance()->getRoleInfo().purchased_gold +
                     DataManager::getInstance()->getRoleInfo().presented_gold;

    ASSERT_TRUE(driver.tap(tides->getCompositeButton())) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_StartSynthesis)) << driver.lastError();
    EXPECT_EQ(4802u, received<brel::C2S_StartSynthesis>(brel::ID_C2S_StartSynthesis)[0].equipment_info_id());
    CompoundStartBookDialog* started = await<CompoundStartBookDialog>("the compound dialog");
    ASSERT_TRUE(started) << driver.lastError();
    EXPECT_EQ("Peace Seal", text(started, "m_pLabelItemName"));
    EXPECT_EQ("2", text(started, "m_pLabelItemNum"));
    expectAfterCaption(started, "m_pLabelPrice", "Price");
    expectAfterCaption(started, "m_pLabelItemNum", "Held");
    EXPECT_EQ("Protects you from plunder and loot for 1 h.", text(started, "m_pLabelDesc2"));
    EXPECT_TRUE(member(started, "m_pUseBtn")->isVisible());
    EXPECT_FALSE(member(started, "m_pBuyBtn")->isVisible());
    EXPECT_GE(dynamic_cast<CCTimerLabelTTF*>(member(started, "m_pLabelCompoundTime"))->getRemaining(), 3590);
    ASSERT_TRUE(
        driver.stepUntil([&] { return tides->getQuickReceiveButton()->isVisible() && tides->getTimer()->isVisible(); },
                         "the running compound"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/compound_dialog.png"))) << driver.lastError();
    ASSERT_TRUE(driver.tap(started->getRootNode()->getChildByTag(9)->getChildByTag(2))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return shown<CompoundStartBookDialog>() == nullptr; }, "the dialog closed"))
        << driver.lastError();

    ASSERT_TRUE(driver.tap(tides->getQuickReceiveButton())) << driver.lastError();
    ConfirmDialog* confirm = await<ConfirmDialog>("the quick finish question");
    ASSERT_TRUE(confirm) << driver.lastError();
    EXPECT_EQ("Finish the compound now for 20 gold?", text(confirm, "m_pMessage"));
    ASSERT_TRUE(driver.tap(member(confirm, "m_pLeftBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest(brel::ID_C2S_EndSynthesis)) << driver.lastError();
    const brel::C2S_EndSynthesis ended = received<brel::C2S_EndSynthesis>(brel::ID_C2S_EndSynthesis)[0];
    EXPECT_TRUE(ended.is_rapid_finish());
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "compound_book_animation"; }, "the compound animation"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(15));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/compound_animation.png"))) << driver.lastError();
    EXPECT_EQ(gold - 20, DataManager::getInstance()->getRoleInfo().purchased_gold +
                             DataManager::getInstance()->getRoleInfo().presented_gold);
    EXPECT_EQ(0, DataManager::getInstance()->getItemCountByInfoId(4821));
    EXPECT_EQ(1, DataManager::getInstance()->countUnequippedEquipmentByInfoId(4802, uint32_t(-1), -1));
    ASSERT_TRUE(driver.stepUntil([&] { return scene() == "awardscene"; }, "the award scene", 900))
        << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(home.file("shots/compound_award.png"))) << driver.lastError();
}

}  // namespace
