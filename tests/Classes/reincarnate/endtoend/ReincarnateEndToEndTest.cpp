// Reincarnation reached as a player reaches it: the bag's knight tab, the reincarnate button of a
// Percival at his highest level, the page with his next form and both ways to pay; paid with the
// three lowest copies, the world turns him into Percival the Reborn. The change button's chooser
// lists the other Percival at his top, who is then reincarnated with two Rebirth Pills. The
// strengthen page's chooser lists the cards below their top and leads back with the chosen one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>

#include "BagListTableViewCell.h"
#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "KnightInfo.h"
#include "ScrollCardInfoDialog.h"
#include "EquipCardListTableViewCell.h"
#include "PackagePage.h"
#include "ReincarnateChangeCardList.h"
#include "ReincarnatePage.h"
#include "StrengthenChangeCardList.h"
#include "StrengthenPage.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/UIDriver.h"
#include "UIKit/UIScreen.h"

namespace {

using engine::CCNode;
using engine::CCRect;
using testsupport::UIDriver;

// Whether two colours 0xRRGGBB differ by at most the tolerance in each channel.
bool colourNear(uint32_t rgb, uint32_t wanted, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((rgb >> shift) & 0xff) - int((wanted >> shift) & 0xff)) > tolerance) return false;
    return true;
}

const uint32_t kTopPercival = 6;
const uint32_t kSecondTopPercival = 9;
const uint32_t kRebirthPills = 60;
const uint32_t kAscendant = 20;

class ReincarnateEndToEndTest : public testsupport::HomePageTest {
protected:
    // Two Percivals at level 50 (his top), three more copies below it and two Rebirth Pills.
    void prepareWorld() override {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        brel::S2C_GetCard& cards = world.world().state<brel::S2C_GetCard>();
        const std::pair<uint32_t, uint32_t> percivals[] = {
            {kTopPercival, 50}, {7, 3}, {8, 2}, {kSecondTopPercival, 50}};
        for (const auto& [id, level] : percivals) {
            out_base::Knight* knight = cards.add_unequipped_knight();
            knight->set_id(id);
            knight->set_level(level);
            knight->set_knight_info_id(1004);
        }
        out_base::Item* pills = world.world().state<brel::S2C_GetItem>().add_item();
        pills->set_id(kRebirthPills);
        pills->set_stack_size(2);
        pills->set_item_info_id(109);
    }

    bool awaitScene(const std::string& name) {
        return driver.stepUntil([&] { return scene() == name; }, "the scene " + name);
    }
    // Rows slide in as a list enters; a row is tapped once it has stood in place a few frames.
    bool awaitStill(CCNode* cell) {
        int stillFrames = 0;
        return cell &&
               driver.stepUntil([&] { return (stillFrames = cell->getPositionX() == 0.0f ? stillFrames + 1 : 0) > 5; },
                                "the row to stand still");
    }
    template <class Cell, class List>
    Cell* rowOfCard(List* list, uint32_t id) {
        engine::CCArray* cards = list->getCardList();
        for (unsigned i = 0; cards && i < cards->count(); ++i)
            if (static_cast<CardInfo*>(cards->objectAtIndex(i))->id == id)
                return dynamic_cast<Cell*>(list->getTableView()->cellAtIndex(i));
        return nullptr;
    }
    bool confirm() {
        CCNode* ok = nullptr;
        return driver.stepUntil([&] { return (ok = driver.findByMember("m_pLeftBtn")) && ok->isVisible(); },
                                "the question") &&
               driver.tap(ok);
    }
    // The page's buttons: 1 back, 2 change, 3 reincarnate (the one showing m_pBtnText).
    bool pressPageButton(ReincarnatePage* page, int tag) {
        CCNode* menu = page->getButtonText()->getParent()->getParent();
        return driver.tap(menu->getChildByTag(tag));
    }
    static std::string nameOn(CCNode* picture) { return UIDriver::labelText(picture->getChildByTag(21)); }
    static std::string countOf(ReincarnatePage* page, int slot) {
        return UIDriver::labelText(page->getMaterial(slot)->getChildByTag(3));
    }
    // The page shows the result: the before picture cleared, the tabs let go.
    static bool showsResult(ReincarnatePage* page) {
        return !page->cardPicture(false)->isVisible() && !page->getTab(0)->isSelected() &&
               !page->getTab(1)->isSelected();
    }
};

// The same world with an Arthur of the divine line at his top, whom the bag offers to god-reincarnate.
class GodReincarnateEndToEndTest : public ReincarnateEndToEndTest {
protected:
    void prepareWorld() override {
        ReincarnateEndToEndTest::prepareWorld();
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        out_base::Knight* arthur = world.world().state<brel::S2C_GetCard>().add_unequipped_knight();
        arthur->set_id(kAscendant);
        arthur->set_level(80);
        arthur->set_knight_info_id(1014);
    }
};

TEST_F(ReincarnateEndToEndTest, PercivalIsReincarnatedWithCopiesThenTheOtherWithPills) {
    CCNode* jianghu = driver.findByMember("m_pJianghuBtn");
    ASSERT_NE(jianghu, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(jianghu->getParent()->getChildByTag(3))) << driver.lastError();
    PackagePage* bag = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (bag = mainLayer<PackagePage>()) != nullptr; }, "the bag"));
    auto* percival = rowOfCard<BagListTableViewCell>(bag, kTopPercival);
    ASSERT_TRUE(awaitStill(percival)) << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(percival->getNameLevelLabel()), "Percival LV 50");
    ASSERT_TRUE(percival->getReincarnateButton()->isVisible());
    ASSERT_TRUE(driver.tap(percival->getReincarnateButton())) << driver.lastError();

    ASSERT_TRUE(awaitScene("reincarnatepage")) << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("reincarnatepage"));
    ReincarnatePage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = mainLayer<ReincarnatePage>()) != nullptr; }, "the page"));
    // The button's word stands on the button itself: along the top and the foot of the word's box,
    // just inside it, the button's own colour shows, not a second frame of the button's dark rim.
    CCNode* word = driver.findByMember("m_pBtnText");
    ASSERT_NE(word, nullptr);
    ASSERT_TRUE(driver.step(2)) << driver.lastError();
    const CCRect box = driver.pixelRectOnWindow(word);
    const float scale = float(UIScreen::mainScreen()->scale());
    int rim = 0, samples = 0;
    for (float x = box.getMinX() + 12; x < box.getMaxX() - 12; x += 8, samples += 2)
        for (float y : {box.getMinY() + 1, box.getMaxY() - 2})
            rim += colourNear(driver.presentedColourAt(CGPoint{x / scale, y / scale}) >> 8, 0x602619, 16) ? 1 : 0;
    EXPECT_GT(samples, 30);
    EXPECT_EQ(rim, 0) << "of " << samples << " points along the word's box";
    ASSERT_NE(page->getTarget(), nullptr);
    EXPECT_EQ(page->getTarget()->id, kTopPercival);
    EXPECT_FALSE(page->isGodMode());
    EXPECT_EQ(nameOn(page->cardPicture(false)), "Percival");
    EXPECT_EQ(nameOn(page->cardPicture(true)), "Percival the Reborn");
    EXPECT_TRUE(page->cardPicture(true)->getChildByTag(1010)->isVisible());
    EXPECT_EQ(countOf(page, ReincarnatePage::kTabItemIndexItem), "Held: 2/2");
    // The copies: the three below his top and the other Percival at it.
    EXPECT_EQ(countOf(page, ReincarnatePage::kTabItemIndexCard), "Held: 4/3");
    EXPECT_TRUE(page->getTab(ReincarnatePage::kTabItemIndexItem)->isSelected());
    EXPECT_EQ(UIDriver::labelText(page->getComment()), "Reincarnate a knight at its highest level into its next form.");
    EXPECT_FALSE(page->getSelectWord(true)->isVisible());
    shoot("reincarnatepage.png");

    // The copies' tab, the button and the question naming three copies and Percival.
    ASSERT_TRUE(driver.tap(page->getTab(ReincarnatePage::kTabItemIndexCard))) << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    EXPECT_TRUE(page->getTab(ReincarnatePage::kTabItemIndexCard)->isSelected());
    ASSERT_TRUE(pressPageButton(page, 3)) << driver.lastError();
    ASSERT_NE(driver.findByText("Spend 3 copies to reincarnate Percival?"), nullptr);
    ASSERT_TRUE(confirm()) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_Reincarnate>()) << driver.lastError();
    const brel::C2S_Reincarnate paidWithCopies = received<brel::C2S_Reincarnate>().front();
    EXPECT_EQ(paidWithCopies.target_card_id(), kTopPercival);
    // Levels 1, 2 and 3: the bag's first Percival and the two added.
    EXPECT_EQ(std::vector<uint32_t>(paidWithCopies.source_card_id().begin(), paidWithCopies.source_card_id().end()),
              (std::vector<uint32_t>{4, 8, 7}));
    EXPECT_FALSE(paidWithCopies.has_source_item_id());
    ASSERT_TRUE(driver.stepUntil([&] { return showsResult(page); }, "the reborn Percival")) << driver.lastError();
    EXPECT_EQ(nameOn(page->cardPicture(true)), "Percival the Reborn");
    EXPECT_FALSE(page->getTab(ReincarnatePage::kTabItemIndexItem)->isSelected());
    const CardInfo* reborn = DataManager::getInstance()->findKnightById(kTopPercival);
    ASSERT_NE(reborn, nullptr);
    EXPECT_EQ(reborn->info_id, 1013);
    EXPECT_EQ(reborn->level, 1);
    for (uint32_t spent : {4u, 7u, 8u}) EXPECT_EQ(DataManager::getInstance()->findKnightById(spent), nullptr) << spent;
    shoot("reincarnatepage_reborn.png");

    // The chooser lists the other Percival at his top; his row opens the page on him.
    ASSERT_TRUE(pressPageButton(page, 2)) << driver.lastError();
    ASSERT_TRUE(awaitScene("changereincarnatecardlistpage")) << driver.lastError();
    ReincarnateChangeCardList* chooser = nullptr;
    ASSERT_TRUE(
        driver.stepUntil([&] { return (chooser = mainLayer<ReincarnateChangeCardList>()) != nullptr; }, "the chooser"));
    ASSERT_EQ(chooser->getCardList()->count(), 1u);
    EXPECT_EQ(UIDriver::labelText(chooser->getArrowLabel()), "");
    EXPECT_FALSE(chooser->getArrowNode()->isVisible());
    auto* second = rowOfCard<EquipCardListTableViewCell>(chooser, kSecondTopPercival);
    ASSERT_TRUE(awaitStill(second)) << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(second->getNameLevelLabel()), "Percival LV50");
    shoot("changereincarnatecardlistpage.png");
    ASSERT_TRUE(driver.tap(second->getCellButton())) << driver.lastError();

    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return (page = mainLayer<ReincarnatePage>()) && page->getTarget() &&
                   page->getTarget()->id == kSecondTopPercival;
        },
        "the page on the other Percival"))
        << driver.lastError();
    // Only the reborn Percival is left as a copy: of another form, he does not count.
    EXPECT_EQ(countOf(page, ReincarnatePage::kTabItemIndexCard), "Held: 0/3");
    EXPECT_TRUE(page->getTab(ReincarnatePage::kTabItemIndexItem)->isSelected());
    ASSERT_TRUE(pressPageButton(page, 3)) << driver.lastError();
    ASSERT_NE(driver.findByText("Spend 2 Rebirth Pills to reincarnate Percival?"), nullptr);
    ASSERT_TRUE(confirm()) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_Reincarnate>(2)) << driver.lastError();
    const brel::C2S_Reincarnate paidWithPills = received<brel::C2S_Reincarnate>().back();
    EXPECT_EQ(paidWithPills.target_card_id(), kSecondTopPercival);
    EXPECT_EQ(paidWithPills.source_card_id_size(), 0);
    EXPECT_EQ(paidWithPills.source_item_id(), kRebirthPills);
    ASSERT_TRUE(driver.stepUntil([&] { return showsResult(page); }, "the second reborn Percival"))
        << driver.lastError();
    EXPECT_EQ(DataManager::getInstance()->getItemCountByInfoId(109), 0);
    EXPECT_EQ(DataManager::getInstance()->findKnightById(kSecondTopPercival)->info_id, 1013);
}

TEST_F(ReincarnateEndToEndTest, TheStrengthenChooserListsCardsBelowTheirTop) {
    CCNode* jianghu = driver.findByMember("m_pJianghuBtn");
    ASSERT_NE(jianghu, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(jianghu->getParent()->getChildByTag(3))) << driver.lastError();
    PackagePage* bag = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (bag = mainLayer<PackagePage>()) != nullptr; }, "the bag"));
    auto* arthur = rowOfCard<BagListTableViewCell>(bag, 1);
    ASSERT_TRUE(awaitStill(arthur)) << driver.lastError();
    ASSERT_TRUE(driver.tap(arthur->getStrengthenButton())) << driver.lastError();
    StrengthenPage* strengthen = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (strengthen = mainLayer<StrengthenPage>()) != nullptr; }, "strengthen"));
    ASSERT_EQ(strengthen->getTarget()->id, 1u);

    CCNode* change = findUnder<CCNode>(strengthen->getRootNode(), [](CCNode* node) {
        return node->getTag() == 23 && dynamic_cast<engine::CCMenuItem*>(node) != nullptr;
    });
    ASSERT_NE(change, nullptr);
    ASSERT_TRUE(driver.tap(change)) << driver.lastError();
    ASSERT_TRUE(awaitScene("changestrengthencardlistpage")) << driver.lastError();
    StrengthenChangeCardList* chooser = nullptr;
    ASSERT_TRUE(
        driver.stepUntil([&] { return (chooser = mainLayer<StrengthenChangeCardList>()) != nullptr; }, "the chooser"));
    // The line-up's knights first, then the bag's, strongest first (the one-star Bors, 10, last); both
    // Percivals at level 50 are left out.
    std::vector<uint32_t> listed;
    for (unsigned i = 0; i < chooser->getCardList()->count(); ++i)
        listed.push_back(static_cast<CardInfo*>(chooser->getCardList()->objectAtIndex(i))->id);
    EXPECT_EQ(listed, (std::vector<uint32_t>{3, 2, 1, 5, 7, 8, 4, 10}));
    shoot("changestrengthencardlistpage.png");

    // A card's avatar opens its information, as in the bag: its frame is still there after the
    // home page that was left gave its own sheet back.
    auto* row = rowOfCard<BagListTableViewCell>(chooser, 2);
    ASSERT_TRUE(awaitStill(row)) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(row->getAvatarButton())) << driver.lastError();
    ScrollCardInfoDialog* info = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (info = findInScene<ScrollCardInfoDialog>()) != nullptr; },
                                 "the card's information"))
        << driver.lastError();
    ASSERT_TRUE(driver.pressKey(UIWindowKeyEscape)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ScrollCardInfoDialog>() == nullptr; }, "the dialog closed"))
        << driver.lastError();

    // Back keeps Arthur; Lancelot's row then opens the strengthen page on him.
    CCNode* back = findUnder<CCNode>(chooser, [](CCNode* node) {
        return node->getTag() == 9 && dynamic_cast<engine::CCMenuItem*>(node) != nullptr;
    });
    ASSERT_TRUE(driver.tap(back)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (strengthen = mainLayer<StrengthenPage>()) && strengthen->getTarget(); },
                                 "strengthen again"));
    EXPECT_EQ(strengthen->getTarget()->id, 1u);
    change = findUnder<CCNode>(strengthen->getRootNode(), [](CCNode* node) {
        return node->getTag() == 23 && dynamic_cast<engine::CCMenuItem*>(node) != nullptr;
    });
    ASSERT_TRUE(driver.tap(change)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (chooser = mainLayer<StrengthenChangeCardList>()) != nullptr; },
                                 "the chooser again"));
    auto* lancelot = rowOfCard<BagListTableViewCell>(chooser, 2);
    ASSERT_TRUE(awaitStill(lancelot)) << driver.lastError();
    ASSERT_TRUE(driver.tap(lancelot->getStrengthenButton())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return (strengthen = mainLayer<StrengthenPage>()) && strengthen->getTarget() &&
                   strengthen->getTarget()->id == 2;
        },
        "strengthening Lancelot"))
        << driver.lastError();
}

// The veteran's world as it stands, with no card added: the demo account that shows reincarnation.
class VeteranReincarnateEndToEndTest : public ReincarnateEndToEndTest {
protected:
    VeteranReincarnateEndToEndTest() { veteran = true; }
    void prepareWorld() override {}
};

// The veteran's bag holds a Percival at his top and three Rebirth Pills: a player reincarnates him
// from the bag with two of them and meets Percival the Reborn.
TEST_F(VeteranReincarnateEndToEndTest, TheVeteransTopPercivalIsRebornWithTwoPills) {
    const uint32_t veteransPercival = 8;
    CCNode* jianghu = driver.findByMember("m_pJianghuBtn");
    ASSERT_NE(jianghu, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(jianghu->getParent()->getChildByTag(3))) << driver.lastError();
    PackagePage* bag = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (bag = mainLayer<PackagePage>()) != nullptr; }, "the bag"));
    // His row lies below the first rows: the player scrolls the list to it.
    BagListTableViewCell* percival = nullptr;
    ASSERT_TRUE(driver.step(30)) << driver.lastError();
    ASSERT_TRUE(driver.scrollUntilShown(bag->getTableView(), engine::CCPoint(0, 120), [&]() -> CCNode* {
        return percival = rowOfCard<BagListTableViewCell>(bag, veteransPercival);
    })) << driver.lastError();
    ASSERT_TRUE(awaitStill(percival)) << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(percival->getNameLevelLabel()), "Percival LV 50");
    ASSERT_TRUE(percival->getReincarnateButton()->isVisible());
    ASSERT_TRUE(driver.tap(percival->getReincarnateButton())) << driver.lastError();
    ReincarnatePage* page = nullptr;
    ASSERT_TRUE(
        driver.stepUntil([&] { return (page = mainLayer<ReincarnatePage>()) && page->getTarget(); }, "the page"));
    EXPECT_EQ(page->getTarget()->id, veteransPercival);
    EXPECT_EQ(countOf(page, ReincarnatePage::kTabItemIndexItem), "Held: 3/2");
    EXPECT_TRUE(page->getTab(ReincarnatePage::kTabItemIndexItem)->isSelected());
    ASSERT_TRUE(pressPageButton(page, 3)) << driver.lastError();
    ASSERT_NE(driver.findByText("Spend 2 Rebirth Pills to reincarnate Percival?"), nullptr);
    ASSERT_TRUE(confirm()) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return showsResult(page); }, "the reborn Percival")) << driver.lastError();
    EXPECT_EQ(nameOn(page->cardPicture(true)), "Percival the Reborn");
    const CardInfo* reborn = DataManager::getInstance()->findKnightById(veteransPercival);
    ASSERT_NE(reborn, nullptr);
    EXPECT_EQ(reborn->info_id, 1013);
    EXPECT_EQ(DataManager::getInstance()->getItemCountByInfoId(109), 1);
}

// The two boxes share more than an edge.
bool overlap(const CCRect& a, const CCRect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// The veteran, for whom the strip's reincarnation, compound and ascension icons are all open.
class VeteranReincarnatePagesTest : public testsupport::HomePageTest {
protected:
    VeteranReincarnatePagesTest() { veteran = true; }
};

// Opened from the home page's function strip without a card, the knights', the equipment's and the
// divine line's pages each ask for a card: on the window the invitation ends before the arrow beside
// it, and the item slot's name and count stand clear of the item's icon.
TEST_F(VeteranReincarnatePagesTest, ThePagesOpenedWithoutACardAskForOneClearOfTheArrow) {
    struct Case {
        int icon;
        bool knight;
        const char* item;
    };
    const Case cases[] = {{2, true, "Rebirth Pill"}, {8, false, "Forge Stone"}, {13, true, "Divine Pill"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (scene() != "homepage") {
            ASSERT_TRUE(driver.tap(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
            ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "the home page")) << driver.lastError();
        }
        ASSERT_TRUE(testsupport::tapFunctionIcon(driver, c.icon)) << driver.lastError();
        ReincarnatePage* page = nullptr;
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                return (page = mainLayer<ReincarnatePage>()) && page->getSelectWord(c.knight)->isVisible() &&
                       UIDriver::labelText(page->getMaterial(0)->getChildByTag(2)) == c.item;
            },
            "the page asking for a card"))
            << driver.lastError();
        testsupport::finishImageLoads(engine::CCDirector::sharedDirector());
        engine::CCSpriteFrame* arrowFrame =
            engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("reincarnate_arrow.png");
        ASSERT_NE(arrowFrame, nullptr);
        auto* arrow = findUnder<engine::CCSprite>(
            page, [&](engine::CCSprite* sprite) { return sprite->isFrameDisplayed(arrowFrame); });
        ASSERT_NE(arrow, nullptr);
        EXPECT_FALSE(overlap(driver.pixelRectOnWindow(page->getSelectWord(c.knight)), driver.pixelRectOnWindow(arrow)));
        CCNode* slot = page->getMaterial(0);
        CCNode* icon = slot->getChildByTag(1)->getChildByTag(1);
        ASSERT_NE(icon, nullptr);
        const CCRect iconBox = driver.pixelRectOnWindow(icon);
        ASSERT_GT(iconBox.size.width, 0.0f);
        for (int label : {2, 3})
            EXPECT_FALSE(overlap(driver.pixelRectOnWindow(slot->getChildByTag(label)), iconBox))
                << UIDriver::labelText(slot->getChildByTag(label));
    }
}

// The equipment compound page's chooser, with no equipment at its top, speaks of compounding.
TEST_F(VeteranReincarnatePagesTest, TheEmptyEquipmentChooserSpeaksOfCompounding) {
    ASSERT_TRUE(testsupport::tapFunctionIcon(driver, 8)) << driver.lastError();
    ReincarnatePage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = mainLayer<ReincarnatePage>()) != nullptr; }, "the page"))
        << driver.lastError();
    CCNode* menu = page->getButtonText()->getParent()->getParent();
    ASSERT_TRUE(driver.tap(menu->getChildByTag(2))) << driver.lastError();
    ReincarnateChangeCardList* chooser = nullptr;
    ASSERT_TRUE(
        driver.stepUntil([&] { return (chooser = mainLayer<ReincarnateChangeCardList>()) != nullptr; }, "the chooser"))
        << driver.lastError();
    ASSERT_EQ(chooser->getCardList()->count(), 0u);
    EXPECT_TRUE(UIDriver::isShown(chooser->getArrowLabel()));
    EXPECT_EQ(UIDriver::labelText(chooser->getArrowLabel()),
              "No equipment at its highest level can be compounded yet.");
}

// God mode goes with the player from the page to its chooser and back: the chooser lists only the
// knights of the divine line at their top, under the knights' tab, and its back button returns to
// the page still in god mode on the same card.
TEST_F(GodReincarnateEndToEndTest, TheGodChooserKeepsTheModeThereAndBack) {
    CCNode* jianghu = driver.findByMember("m_pJianghuBtn");
    ASSERT_NE(jianghu, nullptr) << driver.lastError();
    ASSERT_TRUE(driver.tap(jianghu->getParent()->getChildByTag(3))) << driver.lastError();
    PackagePage* bag = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (bag = mainLayer<PackagePage>()) != nullptr; }, "the bag"));
    auto* arthur = rowOfCard<BagListTableViewCell>(bag, kAscendant);
    ASSERT_TRUE(awaitStill(arthur)) << driver.lastError();
    ASSERT_TRUE(arthur->getReincarnateGodButton()->isVisible());
    ASSERT_TRUE(driver.tap(arthur->getReincarnateGodButton())) << driver.lastError();
    ReincarnatePage* page = nullptr;
    ASSERT_TRUE(
        driver.stepUntil([&] { return (page = mainLayer<ReincarnatePage>()) && page->getTarget(); }, "the page"));
    EXPECT_EQ(page->getTarget()->id, kAscendant);
    EXPECT_TRUE(page->isGodMode());

    ASSERT_TRUE(pressPageButton(page, 2)) << driver.lastError();
    ASSERT_TRUE(awaitScene("changereincarnatecardlistpage")) << driver.lastError();
    ReincarnateChangeCardList* chooser = nullptr;
    ASSERT_TRUE(
        driver.stepUntil([&] { return (chooser = mainLayer<ReincarnateChangeCardList>()) != nullptr; }, "the chooser"));
    EXPECT_TRUE(chooser->isGodMode());
    // Both Percivals at their top have three stars or more but are not of the divine line.
    ASSERT_EQ(chooser->getCardList()->count(), 1u);
    EXPECT_EQ(static_cast<CardInfo*>(chooser->getCardList()->objectAtIndex(0))->id, kAscendant);
    EXPECT_FALSE(chooser->getArrowNode()->isVisible());
    CCNode* tab = driver.findByMember("m_pTabBtn");
    ASSERT_NE(tab, nullptr) << driver.lastError();
    EXPECT_NE(findUnder<CCNode>(tab, [](CCNode* node) { return UIDriver::labelText(node) == "Knights"; }), nullptr);

    // The back button stands beside the tab in the top menu.
    CCNode* back = findUnder<CCNode>(tab->getParent(), [&](CCNode* node) {
        return node != tab && dynamic_cast<engine::CCMenuItem*>(node) != nullptr;
    });
    ASSERT_TRUE(driver.tap(back)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return (page = mainLayer<ReincarnatePage>()) && page->getTarget() && page->getTarget()->id == kAscendant;
        },
        "the page on Arthur again"))
        << driver.lastError();
    EXPECT_TRUE(page->isGodMode());
}

}  // namespace
