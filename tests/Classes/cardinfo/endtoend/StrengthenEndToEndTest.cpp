// A knight strengthened as a player strengthens it: from the home page to the line-up, the knight's
// information dialog with its strengthen button, the strengthen page with Arthur as its target, a
// bag knight chosen as material after the high-star question, laid out cleanly with the server's
// notice passing over it, the world's answer (the experience the page previewed, short of a level)
// played by the animation page, and a tap back to the strengthen page; then, after going back to
// the line-up, a second strengthening the same way that reaches the next level, its bar skipped by
// a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CardAvatarInfoNode.h"
#include "CardBlockView.h"
#include "CardComboSkillNode.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "KnightInfo.h"
#include "LineUpListTableViewCell.h"
#include "LineUpPage.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
#include "ScrollCardInfoDialog.h"
#include "SimpleAudioEngine.h"
#include "StrengthenAnimPage.h"
#include "StrengthenPage.h"
#include "StrengthenTableViewCell.h"
#include "UIKit/UIAlertView.h"
#include "brel.pb.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItem.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/ServerNoticePush.h"
#include "testsupport/UIDriver.h"

namespace {

using testsupport::UIDriver;

// The home page's function strip icon of the strengthen page.
const int kStrengthenIconTag = 1;

// The two boxes share more than an edge.
bool overlap(const engine::CCRect& a, const engine::CCRect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

class StrengthenEndToEndTest : public testsupport::HomePageTest {
protected:
    // A material slot as the player sees it: its name, its level and each star it shows stand clear
    // of its picture on the window.
    void expectClearOfThePicture(engine::CCMenuItem* button, const std::string& card) {
        engine::CCNode* holder = button->getChildByTag(StrengthenTableViewCell::kHolderTag);
        ASSERT_NE(holder, nullptr) << card;
        engine::CCNode* icon = holder->getChildByTag(StrengthenTableViewCell::kPictureNode)->getChildByTag(1);
        ASSERT_NE(icon, nullptr) << card;
        const engine::CCRect picture = driver.pixelRectOnWindow(icon);
        ASSERT_GT(picture.size.width, 0.0f) << card;
        for (int tag : {StrengthenTableViewCell::kNameLabel, StrengthenTableViewCell::kLevelLabel})
            EXPECT_FALSE(overlap(driver.pixelRectOnWindow(holder->getChildByTag(tag)), picture))
                << card << ": " << UIDriver::labelText(holder->getChildByTag(tag));
        engine::CCNode* stars = holder->getChildByTag(StrengthenTableViewCell::kStarNode);
        int shown = 0;
        for (int tag = 1; tag <= 5; ++tag) {
            engine::CCNode* star = stars->getChildByTag(tag);
            if (!star->isVisible()) continue;
            ++shown;
            EXPECT_FALSE(overlap(driver.pixelRectOnWindow(star), picture)) << card << ": star " << tag;
        }
        EXPECT_GT(shown, 0) << card;
    }
    template <typename Node>
    Node* onStage() {
        engine::CCScene* running = driver.runningScene();
        engine::CCArray* children = running ? running->getChildren() : nullptr;
        for (unsigned i = 0; children && i < children->count(); ++i) {
            if (auto* found = dynamic_cast<Node*>(children->objectAtIndex(i))) return found;
            auto* layer = dynamic_cast<engine::CCNode*>(children->objectAtIndex(i));
            if (layer && layer->getTag() == SceneManager::kMainLayerTag)
                if (auto* page = dynamic_cast<Node*>(layer)) return page;
        }
        return nullptr;
    }
    bool awaitScene(const std::string& name) {
        return driver.stepUntil([&] { return scene() == name; }, "the scene " + name);
    }
    bool shows(engine::CCNode* label, const std::string& text) {
        return driver.stepUntil([&] { return UIDriver::labelText(label) == text; }, "the text " + text);
    }
    // From the way to the line-up to Arthur's information dialog, through his place on the first row.
    ScrollCardInfoDialog* openArthursInformation() {
        LineUpPage* lineup = nullptr;
        if (!awaitScene("lineuppage") ||
            !driver.stepUntil([&] { return (lineup = onStage<LineUpPage>()) != nullptr; }, "the line-up"))
            return nullptr;
        auto* row = dynamic_cast<LineUpListTableViewCell*>(lineup->getTableView()->cellAtIndex(0));
        int stillFrames = 0;
        ScrollCardInfoDialog* dialog = nullptr;
        if (!row ||
            !driver.stepUntil([&] { return (stillFrames = row->getPositionX() == 0.0f ? stillFrames + 1 : 0) > 5; },
                              "the row in place") ||
            !driver.tap(row->getPlaceButton(0)) ||
            !driver.stepUntil([&] { return (dialog = onStage<ScrollCardInfoDialog>()) != nullptr; }, "the dialog"))
            return nullptr;
        return dialog;
    }
    // From the home page to the strengthen page of the line-up's first knight, where "select all"
    // takes this bag knight alone, of one star, and the experience it brings shows.
    void expectSelectAllTakesOnly(int id, const std::string& name) {
        engine::CCNode* lineupButton = driver.findByMember("m_pLineupBtn");
        ASSERT_TRUE(lineupButton && driver.tap(lineupButton)) << driver.lastError();
        ScrollCardInfoDialog* dialog = openArthursInformation();
        ASSERT_NE(dialog, nullptr) << driver.lastError();
        ASSERT_TRUE(driver.step(60)) << "the dialog opened: " << driver.lastError();
        ASSERT_TRUE(driver.tap(dialog->getLeftButton())) << driver.lastError();
        ASSERT_TRUE(awaitScene("strengthenpage")) << driver.lastError();
        StrengthenPage* page = nullptr;
        ASSERT_TRUE(driver.stepUntil([&] { return (page = onStage<StrengthenPage>()) != nullptr; }, "the page"));
        ASSERT_TRUE(driver.stepUntil([&] { return page->getTableView()->cellAtIndex(0) != nullptr; }, "the materials"));
        ASSERT_TRUE(driver.tap(driver.findByMember("m_pSelectAllBtn"))) << driver.lastError();
        ASSERT_TRUE(driver.step(5));
        EXPECT_EQ(page->getSelectedIds(), std::vector<int>{id});
        EXPECT_NE(UIDriver::labelText(page->infoLabel(4, 2)), "0~0") << "the experience the selection brings";
        const KnightInfo* knight = DataManager::getInstance()->findUnequippedKnightById(id);
        ASSERT_NE(knight, nullptr);
        EXPECT_EQ(knight->cfg->name, name);
        EXPECT_EQ(knight->cfg->star, 1);
    }
};

// Opened from the home page without a card, the page asks for one and offers no "Buy cards": the
// hint and its button show only once a chosen card has no material.
TEST_F(StrengthenEndToEndTest, WithoutACardThePageShowsNoBuyCardsButton) {
    ASSERT_TRUE(testsupport::tapFunctionIcon(driver, kStrengthenIconTag)) << driver.lastError();
    StrengthenPage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = onStage<StrengthenPage>()) != nullptr; }, "the page"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    EXPECT_EQ(page->getTarget(), nullptr);
    engine::CCNode* choose = driver.findByMember("m_pNullCardInfo");
    EXPECT_TRUE(choose && UIDriver::isShown(choose)) << "the ask for a card";
    engine::CCNode* buy = driver.findByMember("m_pArrowButton");
    ASSERT_NE(buy, nullptr);
    EXPECT_FALSE(UIDriver::isShown(buy)) << "a button that needs a card";
}

TEST_F(StrengthenEndToEndTest, ArthurIsStrengthenedWithABagKnightFromHisInformationDialog) {
    engine::CCNode* lineupButton = driver.findByMember("m_pLineupBtn");
    ASSERT_TRUE(lineupButton && driver.tap(lineupButton)) << driver.lastError();
    // Arthur's place opens his information with the strengthen and change buttons (level 12 of 20).
    ScrollCardInfoDialog* dialog = openArthursInformation();
    ASSERT_NE(dialog, nullptr) << driver.lastError();
    EXPECT_EQ(dialog->getMode(), 1);
    const KnightInfo* arthur = DataManager::getInstance()->findKnightById(1);
    ASSERT_NE(arthur, nullptr);
    const CardBlockMembers& block = dialog->getAvatarNode()->members();
    EXPECT_EQ(UIDriver::labelText(block.name), "Arthur");
    EXPECT_EQ(UIDriver::labelText(block.level), "12");
    EXPECT_EQ(UIDriver::labelText(block.attackValue), arthur->getAttackRangeText());
    EXPECT_EQ(UIDriver::labelText(block.defenseValue), arthur->getDefendRangeText());
    // His row names the Round Table: the combo section is there and leads the column.
    ASSERT_NE(dialog->getComboNode(), nullptr);
    EXPECT_NE(driver.findByText("Round Table"), nullptr);
    // His talents (a one-star first form) and his three strengthen skills come from the demo tables.
    for (const char* line : {"Squire's Resolve", "Squire's Guard", "Sharpened Blade", "Hardened Mail", "Battle Fury"})
        EXPECT_NE(driver.findByText(line), nullptr) << line;
    EXPECT_TRUE(dialog->getLeftButton()->isVisible());
    EXPECT_TRUE(dialog->getRightButton()->isVisible());
    // The opening animation (0.4 s) runs its course, back to the scale the layout gives.
    ASSERT_TRUE(driver.step(60)) << "the dialog opened: " << driver.lastError();
    // His kind's label sits on his card, inside the card's frame.
    engine::CCNode* cardFrame = block.avatarNode->getChildByTag(CardBlockView::kFrameTag);
    ASSERT_NE(cardFrame, nullptr);
    const engine::CCRect frameBox = driver.pixelRectOnWindow(cardFrame);
    const engine::CCRect factionBox = driver.pixelRectOnWindow(block.faction);
    EXPECT_TRUE(UIDriver::isShown(block.faction));
    EXPECT_TRUE(factionBox.getMinX() >= frameBox.getMinX() && factionBox.getMaxX() <= frameBox.getMaxX() &&
                factionBox.getMinY() >= frameBox.getMinY() && factionBox.getMaxY() <= frameBox.getMaxY())
        << factionBox.origin.x << "," << factionBox.origin.y << " in " << frameBox.origin.x << "," << frameBox.origin.y
        << " " << frameBox.size.width << "x" << frameBox.size.height;
    shoot("scroll_card_info_page.png");

    ASSERT_TRUE(driver.tap(dialog->getLeftButton())) << driver.lastError();
    ASSERT_TRUE(awaitScene("strengthenpage")) << driver.lastError();
    EXPECT_TRUE(SceneManager::getInstance()->isRegistered("strengthenpage"));
    StrengthenPage* page = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (page = onStage<StrengthenPage>()) != nullptr; }, "the page"));
    ASSERT_NE(page->getTarget(), nullptr);
    EXPECT_EQ(page->getTarget()->id, 1u);
    EXPECT_EQ(UIDriver::labelText(page->infoLabel(4, 1)), "25");  // 10 + 5 x 11 - 40
    EXPECT_EQ(UIDriver::labelText(page->infoLabel(4, 2)), "0~0");
    EXPECT_EQ(UIDriver::labelText(page->infoLabel(5, 1)), "9200");
    EXPECT_EQ(UIDriver::labelText(page->infoLabel(5, 2)), "0");
    // The bag's knights, weakest first: Bors (1 star), Percival (4 stars), then Tristan (5 stars).
    ASSERT_EQ(page->getMaterialList()->count(), 3u);
    auto* materials = dynamic_cast<StrengthenTableViewCell*>(page->getTableView()->cellAtIndex(0));
    ASSERT_NE(materials, nullptr);
    EXPECT_FALSE(materials->getMaterialButton(3)->isVisible());
    engine::CCMenuItem* percival = materials->getMaterialButton(1);
    EXPECT_NE(driver.findByText("Percival"), nullptr);
    testsupport::finishImageLoads(engine::CCDirector::sharedDirector());
    expectClearOfThePicture(materials->getMaterialButton(0), "Bors");
    expectClearOfThePicture(percival, "Percival");
    expectClearOfThePicture(materials->getMaterialButton(2), "Tristan");

    // A four-star knight asks first; the answer takes him: 35 experience, 100 money.
    ASSERT_TRUE(driver.tap(percival)) << driver.lastError();
    engine::CCNode* ok = nullptr;
    ASSERT_TRUE(driver.stepUntil([&] { return (ok = driver.findByMember("m_pLeftBtn")) != nullptr; }, "the question"));
    ASSERT_TRUE(driver.stepUntil([&] { return ok->isVisible(); }, "the question's OK"));
    ASSERT_TRUE(driver.tap(ok)) << driver.lastError();
    ASSERT_TRUE(shows(page->infoLabel(4, 2), "21~24")) << driver.lastError();
    EXPECT_EQ(UIDriver::labelText(page->infoLabel(5, 2)), "100");
    EXPECT_EQ(page->getSelectedIds(), std::vector<int>{4});
    EXPECT_TRUE(StrengthenTableViewCell::selectionMarkOf(percival)->isVisible());
    // The server's notice passes over the page as it may over any page: it covers nothing the
    // player reads or taps, and the material's mark leaves its name whole.
    testsupport::pushServerNotice("The demo realm opens its gates: collect the gift in your mailbox!");
    ASSERT_TRUE(driver.stepUntil([&] { return driver.runningScene()->getChildByTag(ServerNoticeInfo::kSceneTag); },
                                 "the notice's banner"));
    ASSERT_TRUE(driver.step(60));
    shoot("strengthenpage.png");
    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("strengthenpage"))
        ADD_FAILURE() << finding.line();

    engine::CCNode* menu = page->getRootNode()->getChildByTag(20);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(driver.tap(menu->getChildByTag(25))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strengthenanimpage")) << driver.lastError();
    EXPECT_TRUE(receivedOne(brel::ID_C2S_StrengthenCard));
    // The world gave Arthur experience inside the 21~24 the page showed, short of the 25 he needed:
    // he stays at level 12. Percival left the bag.
    const out_base::Knight& strengthened = world.world().state<brel::S2C_GetCard>().equipped_knight(0);
    EXPECT_EQ(strengthened.level(), 12u);
    EXPECT_GE(strengthened.exp(), 40u + 21u);
    EXPECT_LE(strengthened.exp(), 40u + 24u);
    const int arthursExp = int(strengthened.exp());
    EXPECT_EQ(DataManager::getInstance()->findUnequippedKnightById(4), nullptr);
    ASSERT_TRUE(driver.stepUntil([] { return DataManager::getInstance()->findKnightById(1)->exp != 40; }, "the exp"));
    EXPECT_EQ(DataManager::getInstance()->findKnightById(1)->level, 12);
    EXPECT_EQ(DataManager::getInstance()->findKnightById(1)->exp, arthursExp);

    // The animation runs the bar from 40 of 65 to what he gathered and keeps the level at 12; then
    // a tap goes back to the strengthen page, which shows what he still needs.
    StrengthenAnimPage* animation = nullptr;
    ASSERT_TRUE(
        driver.stepUntil([&] { return (animation = onStage<StrengthenAnimPage>()) != nullptr; }, "the animation"));
    // Arthur, level 12 of 20, can grow more: the title never says he stands at his top level, not
    // even while its first timeline plays.
    engine::CCNode* plates = animation->getRootNode()->getChildByTag(11)->getChildByTag(11);
    EXPECT_FALSE(UIDriver::isShown(plates->getChildByTag(22))) << "the top level's plate as the page opens";
    ASSERT_TRUE(driver.stepUntil([&] { return animation->isResultShown(); }, "the result", 1200)) << driver.lastError();
    EXPECT_EQ(animation->getResultTimeline(), "success-hero-nolevelup");
    EXPECT_TRUE(UIDriver::isShown(plates->getChildByTag(21)));
    EXPECT_FALSE(UIDriver::isShown(plates->getChildByTag(22)));
    EXPECT_EQ(UIDriver::labelText(animation->getRootNode()->getChildByTag(12)->getChildByTag(2)), "12");
    shoot("strengthenanimpage.png");
    // The four rows of a knight, its least and most attack and defence, each show their own icon.
    engine::CCNode* rows = animation->getRootNode()->getChildByTag(12);
    std::set<std::pair<float, float>> icons;
    for (int row = 11; row <= 14; ++row) {
        auto* icon = dynamic_cast<engine::CCSprite*>(rows->getChildByTag(row)->getChildByTag(1));
        ASSERT_NE(icon, nullptr) << row;
        icons.insert({icon->getTextureRect().origin.x, icon->getTextureRect().origin.y});
    }
    EXPECT_EQ(icons.size(), 4u);
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("strengthenanimpage"))
        ADD_FAILURE() << finding.line();
    // The title's light glows behind the title: the knight's name reads the same with it and
    // without it.
    engine::CCNode* title = animation->getRootNode()->getChildByTag(11);
    engine::CCNode* name = title->getChildByTag(11)->getChildByTag(1);
    engine::CCNode* light = title->getChildByTag(1000);
    EXPECT_EQ(UIDriver::labelText(name), "Arthur");
    ASSERT_TRUE(driver.stepUntil([&] { return light->isVisible(); }, "the light")) << driver.lastError();
    // The light stands whole on the window, clear of its top edge.
    const float lightTop = light->convertToWorldSpace(engine::CCPoint(0, light->getContentSize().height)).y;
    EXPECT_LE(lightTop, engine::CCDirector::sharedDirector()->getWinSize().height - 16.0f);
    const uint32_t nameColour = 0xf0e0c0;
    ASSERT_NE(driver.redrawnFrame(), nullptr);
    const int withLight = driver.presentedPixelsOver(name, nameColour, 4);
    light->setVisible(false);
    ASSERT_NE(driver.redrawnFrame(), nullptr);
    const int withoutLight = driver.presentedPixelsOver(name, nameColour, 4);
    light->setVisible(true);
    EXPECT_GT(withoutLight, 0);
    EXPECT_EQ(withLight, withoutLight);
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(awaitScene("strengthenpage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (page = onStage<StrengthenPage>()) != nullptr; }, "the page again"));
    EXPECT_EQ(page->getTarget()->level, 12);
    EXPECT_EQ(UIDriver::labelText(page->infoLabel(4, 1)), std::to_string(65 - arthursExp));
    EXPECT_EQ(page->getMaterialList()->count(), 2u);
    EXPECT_EQ(UIDriver::labelText(page->infoLabel(5, 1)), "9100") << "the money less Percival's cost of 100";

    // Back to the line-up and again to Arthur's strengthen page, then a second strengthening with
    // Tristan through the same question: its animation plays to its result too, and a tap leads
    // back to the strengthen page again.
    ASSERT_TRUE(driver.tap(page->getRootNode()->getChildByTag(20)->getChildByTag(22))) << driver.lastError();
    dialog = openArthursInformation();
    ASSERT_NE(dialog, nullptr) << driver.lastError();
    // The opening animation (0.4 s) runs its course, back to the scale the layout gives.
    ASSERT_TRUE(driver.step(60)) << "the dialog again: " << driver.lastError();
    ASSERT_TRUE(driver.tap(dialog->getLeftButton())) << driver.lastError();
    ASSERT_TRUE(awaitScene("strengthenpage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (page = onStage<StrengthenPage>()) != nullptr; }, "the page anew"));
    ASSERT_TRUE(driver.stepUntil([&] { return page->getTableView()->cellAtIndex(0) != nullptr; }, "the material"));
    materials = dynamic_cast<StrengthenTableViewCell*>(page->getTableView()->cellAtIndex(0));
    ASSERT_NE(materials, nullptr);
    // Bors first, then Tristan.
    ASSERT_TRUE(driver.tap(materials->getMaterialButton(1))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (ok = driver.findByMember("m_pLeftBtn")) != nullptr && ok->isVisible(); },
                                 "the second question"));
    ASSERT_TRUE(driver.tap(ok)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return page->getSelectedIds().size() == 1u; }, "the second material"));
    // Tristan gives 24~28, enough for the level Arthur still lacks.
    EXPECT_EQ(UIDriver::labelText(page->infoLabel(4, 2)), "24~28");
    menu = page->getRootNode()->getChildByTag(20);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(driver.tap(menu->getChildByTag(25))) << driver.lastError();
    ASSERT_TRUE(awaitScene("strengthenanimpage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (animation = onStage<StrengthenAnimPage>()) != nullptr; },
                                 "the second animation"));
    // This time a tap skips the bar while it runs.
    ASSERT_TRUE(driver.stepUntil([&] { return animation->isAnimating(); }, "the second bar")) << driver.lastError();
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(driver.stepUntil([&] { return animation->isResultShown(); }, "the second result", 1200))
        << driver.lastError();
    // This time he reached his level's need: level 13, what was left over toward the next.
    EXPECT_EQ(animation->getResultTimeline(), "success-hero-levelup");
    EXPECT_EQ(UIDriver::labelText(animation->getRootNode()->getChildByTag(12)->getChildByTag(2)), "13");
    const KnightInfo* levelled = DataManager::getInstance()->findKnightById(1);
    EXPECT_EQ(levelled->level, 13);
    EXPECT_GE(levelled->exp, arthursExp + 24 - 65);
    EXPECT_LE(levelled->exp, arthursExp + 28 - 65);
    driver.tapAt(engine::CCPoint(320, 480));
    ASSERT_TRUE(awaitScene("strengthenpage")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return (page = onStage<StrengthenPage>()) != nullptr; }, "the page once more"));
    EXPECT_EQ(page->getMaterialList()->count(), 1u) << "Bors";
}

// "Select all" on the strengthen page of the first knight of the line-up takes the bag's low-star
// knights alone: the demo player's one-star Bors beside Percival (4 stars) and Tristan (5 stars).
TEST_F(StrengthenEndToEndTest, SelectAllTakesTheBagsLowStarKnight) { expectSelectAllTakesOnly(10, "Bors"); }

// The elder's bag holds a one-star Bors beside a three-star Gawain.
class ElderStrengthenEndToEndTest : public StrengthenEndToEndTest {
protected:
    testsupport::PlayerAccount player() const override { return testsupport::elderAccount(); }
};

TEST_F(ElderStrengthenEndToEndTest, SelectAllTakesTheBagsLowStarKnight) { expectSelectAllTakesOnly(5, "Bors"); }

}  // namespace
