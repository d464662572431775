// The friend screens reached as a player reaches them: the home page's friend icon opens the
// friend page with the demo world's friends; a friend's row opens the information dialog, which
// watches the friend's line-up, leaves a message, starts a private chat and deletes the friend;
// the add-friend tab opens the search, whose suggestions and requests the world answers.
#include <gtest/gtest.h>

#include "testsupport/AsyncImages.h"
#include "BuddyDataManager.h"
#include "CardAttributeUnit.h"
#include "ChatDialogManager.h"
#include "ConfirmDialog.h"
#include "FriendInfoDialog.h"
#include "FriendLineupDialog.h"
#include "FriendListLayer.h"
#include "FriendTableViewCell.h"
#include "HomePage.h"
#include "LeaveMessageDialog.h"
#include "MakeFriendDialog.h"
#include "SearchFriendCell.h"
#include "SearchFriendListLayer.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UITextField.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "com/ZintTableView.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageTest.h"
#include "tools/CCTableViewExt.h"
#include "tools/TextArea.h"

#include <string>

namespace {

using namespace engine;
using testsupport::UIDriver;

const int kFriendIconTag = 5;

class FriendPagesEndToEndTest : public testsupport::HomePageTest {
protected:
    FriendListLayer* openFriendPage() {
        if (!testsupport::tapFunctionIcon(driver, kFriendIconTag)) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<FriendListLayer>() != nullptr; }, "the friend page"))
            return nullptr;
        FriendListLayer* page = mainLayer<FriendListLayer>();
        return driver.stepUntil([&] { return row(page, 0) != nullptr; }, "the friend rows") && driver.step(10)
                   ? page
                   : nullptr;
    }
    static FriendTableViewCell* row(FriendListLayer* page, unsigned index) {
        return dynamic_cast<FriendTableViewCell*>(page->getTableView()->cellAtIndex(index));
    }
    std::string label(CCDialog* dialog, const char* member) {
        return UIDriver::labelText(driver.findByMemberUnder(dialog, member));
    }
    template <class Dialog>
    Dialog* await(const std::string& what) {
        if (!driver.stepUntil([&] { return findNode<Dialog>() != nullptr; }, what)) return nullptr;
        driver.step(10);
        return findNode<Dialog>();
    }
    // The friend's information, by touching the friend's row.
    FriendInfoDialog* openInformation(FriendListLayer* page, unsigned index) {
        if (!driver.tap(row(page, index))) return nullptr;
        return await<FriendInfoDialog>("the friend's information");
    }
    CCNode* dialogMember(CCDialog* dialog, const char* member) { return driver.findByMemberUnder(dialog, member); }
    bool typeInto(CCNode* box, const std::string& text) { return driver.typeIntoBox(box, text); }
    // Whether the weapon's icon sits on the small card background of the star.
    bool weaponOnStar(FriendLineupDialog* lineup, int star) {
        CCNode* icon = dialogMember(lineup, "m_pSpriteWeapon")->getChildByTag(FriendLineupDialog::kPictureTag);
        CCSprite* background =
            icon ? dynamic_cast<CCSprite*>(icon->getChildByTag(FriendLineupDialog::kPictureBackgroundTag)) : nullptr;
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            CardAttributeUnit::getSmallCardBgByStar(star).c_str());
        return background && frame && background->isFrameDisplayed(frame);
    }
};

TEST_F(FriendPagesEndToEndTest, TheFriendPageListsTheWorldsFriendsInOrder) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    EXPECT_EQ("friendpage", scene());
    EXPECT_EQ("2", UIDriver::labelText(driver.findByMember("m_pLabelFriendCount")));
    EXPECT_EQ(2u, page->numberOfCellsInTableView(page->getTableView()));
    struct Expected {
        const char *name, *level, *attack, *defence;
        uint32_t id;
    };
    const Expected rows[] = {{"Brenna", "LV 10", "120-160", "80-110", 20001},
                             {"Corwin", "LV 7", "90-120", "60-85", 20002}};
    for (unsigned i = 0; i < 2; ++i) {
        FriendTableViewCell* cell = row(page, i);
        ASSERT_TRUE(cell) << i;
        EXPECT_EQ(rows[i].id, cell->getFriendId());
        auto shows = [&](const char* text) {
            return findUnder<CCLabelTTF>(cell, [&](CCLabelTTF* label) { return UIDriver::labelText(label) == text; });
        };
        EXPECT_TRUE(shows(rows[i].name)) << rows[i].name;
        EXPECT_TRUE(shows(rows[i].level)) << rows[i].name;
        EXPECT_TRUE(shows(rows[i].attack)) << rows[i].name;
        EXPECT_TRUE(shows(rows[i].defence)) << rows[i].name;
    }
    shoot("friend_page.png");
}

// The count's box stands inside the list's edges, clear of the window's, and holds its number.
TEST_F(FriendPagesEndToEndTest, TheFriendCountStaysInsideItsBoxAndTheListsEdges) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    CCNode* count = driver.findByMember("m_pLabelFriendCount");
    CCNode* frame = driver.findByMember("m_pTableViewFrame");
    ASSERT_TRUE(count && frame);
    auto worldBox = [](CCNode* node) {
        const CCPoint low = node->getParent()->convertToWorldSpace(node->boundingBox().origin);
        const CCSize size = node->boundingBox().size;
        return CCRect(low.x, low.y, size.width, size.height);
    };
    const CCPoint centre = count->getParent()->convertToWorldSpace(count->getPosition());
    // The box is the smallest picture behind the number (the page's background lies behind it too).
    CCSprite* box = nullptr;
    findUnder<CCSprite>(count->getParent(), [&](CCSprite* sprite) {
        const CCRect r = worldBox(sprite);
        if (sprite->getParent() == count->getParent() && !dynamic_cast<CCLabelTTF*>(sprite) &&
            r.containsPoint(centre) &&
            (!box || r.size.width * r.size.height < box->boundingBox().size.width * box->boundingBox().size.height))
            box = sprite;
        return false;
    });
    ASSERT_TRUE(box) << "the box behind the count";
    const CCRect list = worldBox(frame), boxRect = worldBox(box);
    EXPECT_LE(boxRect.getMaxX(), list.getMaxX());
    EXPECT_GE(boxRect.getMinX(), list.getMinX());
    // A count of three digits still ends inside the box.
    static_cast<CCLabelTTF*>(count)->setString("100");
    const CCRect wide = worldBox(count);
    EXPECT_LE(wide.getMaxX(), boxRect.getMaxX());
    EXPECT_GT(wide.getMinX(), boxRect.getMinX());
}

TEST_F(FriendPagesEndToEndTest, TheInformationWatchesTheLineupOfTheFriend) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    FriendInfoDialog* info = openInformation(page, 0);
    ASSERT_TRUE(info) << driver.lastError();
    EXPECT_EQ(20001u, info->getFriendId());
    EXPECT_EQ("Brenna", label(info, "m_pLabelName"));
    EXPECT_EQ("10", label(info, "m_pLabelLevel"));
    EXPECT_EQ("Iron Oaks", label(info, "m_pLabelUnion"));
    EXPECT_EQ("80-110", label(info, "m_pLabelDefence"));
    shoot("friend_information.png");

    ASSERT_TRUE(driver.tap(dialogMember(info, "m_pWatchLineupBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetFriendRole>()) << driver.lastError();
    EXPECT_EQ(20001u, received<brel::C2S_GetFriendRole>().front().id());
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            FriendLineupDialog* lineup = findNode<FriendLineupDialog>();
            return lineup && lineup->getRole();
        },
        "the friend's line-up"))
        << driver.lastError();
    FriendLineupDialog* lineup = findNode<FriendLineupDialog>();
    ASSERT_TRUE(driver.step(10));
    EXPECT_NE(nullptr, findNode<FriendInfoDialog>()) << "the information stays open under the line-up";
    EXPECT_EQ("Brenna", label(lineup, "m_pLabelName"));
    // Three slots and the lock at the end; the empty third slot's cell has no knight.
    ASSERT_EQ(4u, lineup->getHeroCells()->count());
    EXPECT_EQ(0, static_cast<CCNode*>(lineup->getHeroCells()->objectAtIndex(2))->getTag());
    EXPECT_EQ(-1, static_cast<CCNode*>(lineup->getHeroCells()->objectAtIndex(3))->getTag());
    // The first slot's knight (hero 1002, level 10) with a weapon and a horse, no armour or book.
    EXPECT_EQ("10", label(lineup, "m_pLabelLevel"));
    const std::string firstHero = label(lineup, "m_pLabelHeroName");
    EXPECT_FALSE(firstHero.empty());
    EXPECT_NE(nullptr, dialogMember(lineup, "m_pSpriteWeapon")->getChildByTag(FriendLineupDialog::kPictureTag));
    EXPECT_NE(nullptr, dialogMember(lineup, "m_pSpriteHorse")->getChildByTag(FriendLineupDialog::kPictureTag));
    EXPECT_EQ(nullptr, dialogMember(lineup, "m_pSpriteArmor")->getChildByTag(FriendLineupDialog::kPictureTag));
    EXPECT_TRUE(dialogMember(lineup, "m_pSpriteCountry")->isVisible());
    // The knight's card stands inside its frame on the window: its rarity background and its
    // picture both.
    testsupport::finishImageLoads(CCDirector::sharedDirector());
    CCNode* frame = dialogMember(lineup, "m_pAvatarHead");
    const CCRect frameBox = driver.pixelRectOnWindow(frame);
    for (int tag : {FriendLineupDialog::kPictureBackgroundTag, FriendLineupDialog::kPictureTag}) {
        CCNode* part = frame->getChildByTag(tag);
        ASSERT_NE(nullptr, part) << tag;
        const CCRect box = driver.pixelRectOnWindow(part);
        EXPECT_GT(box.size.width, 0.0f) << tag;
        const float pixel = 1.0f;
        EXPECT_TRUE(box.getMinX() >= frameBox.getMinX() - pixel && box.getMaxX() <= frameBox.getMaxX() + pixel &&
                    box.getMinY() >= frameBox.getMinY() - pixel && box.getMaxY() <= frameBox.getMaxY() + pixel)
            << tag << ": " << box.origin.x << "," << box.origin.y << " " << box.size.width << "x" << box.size.height
            << " in " << frameBox.origin.x << "," << frameBox.origin.y << " " << frameBox.size.width << "x"
            << frameBox.size.height;
    }
    // Its stars stand below the picture, not on it.
    const CCRect picture = driver.pixelRectOnWindow(frame->getChildByTag(FriendLineupDialog::kPictureTag));
    CCNode* stars = dialogMember(lineup, "m_pStarNodeList");
    for (int tag = 1; tag <= 2; ++tag) {
        const CCRect star = driver.pixelRectOnWindow(stars->getChildByTag(tag));
        EXPECT_TRUE(stars->getChildByTag(tag)->isVisible()) << tag;
        EXPECT_GE(star.getMinY(), picture.getMaxY()) << "star " << tag;
    }
    shoot("friend_lineup.png");

    // The first weapon (two stars) sits on the background of its star.
    EXPECT_TRUE(weaponOnStar(lineup, 2));

    // The second slot: its knight, its armour and a three-star weapon, without a horse; the weapon
    // place kept from the first slot takes the new weapon's background.
    // A tap on the middle of its head in the strip, where a player taps.
    ASSERT_TRUE(driver.tap(static_cast<CCNode*>(lineup->getHeroCells()->objectAtIndex(1)))) << driver.lastError();
    EXPECT_EQ("6", label(lineup, "m_pLabelLevel"));
    EXPECT_NE(firstHero, label(lineup, "m_pLabelHeroName"));
    EXPECT_TRUE(weaponOnStar(lineup, 3));
    EXPECT_FALSE(weaponOnStar(lineup, 2));
    EXPECT_EQ(nullptr, dialogMember(lineup, "m_pSpriteHorse")->getChildByTag(FriendLineupDialog::kPictureTag));
    EXPECT_NE(nullptr, dialogMember(lineup, "m_pSpriteArmor")->getChildByTag(FriendLineupDialog::kPictureTag));
    testsupport::finishImageLoads(CCDirector::sharedDirector());
    shoot("friend_lineup_second_slot.png");
    // The empty slot keeps the knight shown and clears the equipment; the lock does nothing.
    const std::string secondHero = label(lineup, "m_pLabelHeroName");
    ASSERT_TRUE(driver.tap(static_cast<CCNode*>(lineup->getHeroCells()->objectAtIndex(2)))) << driver.lastError();
    EXPECT_EQ(secondHero, label(lineup, "m_pLabelHeroName"));
    EXPECT_EQ(nullptr, dialogMember(lineup, "m_pSpriteArmor")->getChildByTag(FriendLineupDialog::kPictureTag));
    EXPECT_EQ(nullptr, dialogMember(lineup, "m_pSpriteWeapon")->getChildByTag(FriendLineupDialog::kPictureTag));

    ASSERT_TRUE(driver.tap(dialogMember(lineup, "m_pCloseBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.step(2));
    EXPECT_EQ(nullptr, findNode<FriendLineupDialog>());
    EXPECT_NE(nullptr, findNode<FriendInfoDialog>());
}

TEST_F(FriendPagesEndToEndTest, AMessageIsLeftOnlyWhenItPassesTheChecks) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    // The row's own button opens the information too; the row then ignores touches until a
    // leave-message dialog closes.
    FriendTableViewCell* first = row(page, 0);
    ASSERT_TRUE(driver.tap(findUnder<CCMenuItem>(first, [](CCMenuItem* item) { return item->isVisible(); })))
        << driver.lastError();
    FriendInfoDialog* info = await<FriendInfoDialog>("the information from the row's button");
    ASSERT_TRUE(info) << driver.lastError();
    EXPECT_TRUE(first->isButtonTouched());

    ASSERT_TRUE(driver.tap(dialogMember(info, "m_pLeaveMessageBtn"))) << driver.lastError();
    LeaveMessageDialog* message = await<LeaveMessageDialog>("the leave-message dialog");
    ASSERT_TRUE(message) << driver.lastError();
    EXPECT_EQ(20001u, message->getTargetId());

    ASSERT_TRUE(driver.tap(dialogMember(message, "m_pSendBtn"))) << driver.lastError();
    EXPECT_TRUE(tipShown("Write something first")) << driver.lastError();
    ASSERT_TRUE(typeInto(message->getEditBox(), "no badword here")) << driver.lastError();
    EXPECT_EQ("no badword here", message->getTextArea()->getString());
    ASSERT_TRUE(driver.tap(dialogMember(message, "m_pSendBtn"))) << driver.lastError();
    EXPECT_TRUE(tipShown("The name holds a forbidden word")) << driver.lastError();
    EXPECT_TRUE(received<brel::C2S_LeaveMessage>().empty());

    // Markup and format marks from the player go out as typed.
    const std::string words = "See you at <b>%s</b> dawn";
    ASSERT_TRUE(typeInto(message->getEditBox(), words)) << driver.lastError();
    shoot("friend_leave_message.png");
    ASSERT_TRUE(driver.tap(dialogMember(message, "m_pSendBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_LeaveMessage>()) << driver.lastError();
    EXPECT_EQ(20001u, received<brel::C2S_LeaveMessage>().front().id());
    EXPECT_EQ(words, received<brel::C2S_LeaveMessage>().front().text());
    EXPECT_TRUE(tipShown("Message sent")) << driver.lastError();
    EXPECT_EQ(nullptr, findNode<LeaveMessageDialog>());
    EXPECT_FALSE(first->isButtonTouched()) << "the closed dialog lets the row take touches again";
    EXPECT_NE(nullptr, findNode<FriendInfoDialog>());
}

// A tap on the message box gives it the keyboard again after a click beside it ended the editing,
// whether or not anything was typed.
TEST_F(FriendPagesEndToEndTest, TheMessageBoxTakesTheKeyboardAgainAfterEditingEnded) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    FriendInfoDialog* info = openInformation(page, 0);
    ASSERT_TRUE(info) << driver.lastError();
    ASSERT_TRUE(driver.tap(dialogMember(info, "m_pLeaveMessageBtn"))) << driver.lastError();
    LeaveMessageDialog* message = await<LeaveMessageDialog>("the leave-message dialog");
    ASSERT_TRUE(message) << driver.lastError();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(driver.tap(message->getEditBox())) << driver.lastError();
        EXPECT_NE(nullptr, dynamic_cast<UITextField*>(UIResponder::firstResponder())) << "round " << round;
        ASSERT_TRUE(driver.tapBeside(message->getEditBox()) && driver.step(2)) << driver.lastError();
        EXPECT_EQ(nullptr, UIResponder::firstResponder()) << "round " << round;
    }
}

TEST_F(FriendPagesEndToEndTest, PrivateChatOpensWithTheFriend) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    FriendInfoDialog* info = openInformation(page, 1);
    ASSERT_TRUE(info) << driver.lastError();
    ASSERT_TRUE(driver.tap(dialogMember(info, "m_pPrivateChatBtn"))) << driver.lastError();
    ASSERT_TRUE(
        driver.stepUntil([] { return ChatDialogManager::getInstance()->isPrivateChatShowing(); }, "the private chat"))
        << driver.lastError();
    EXPECT_NE(nullptr, driver.findByText("Corwin"));
    EXPECT_NE(nullptr, findNode<FriendInfoDialog>());
}

TEST_F(FriendPagesEndToEndTest, ADeletedFriendLeavesTheListWhenTheWorldSaysSo) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    FriendInfoDialog* info = openInformation(page, 0);
    ASSERT_TRUE(info) << driver.lastError();

    // Cancelled: nothing is sent and the information stays.
    ASSERT_TRUE(driver.tap(dialogMember(info, "m_pDeleteFriendBtn"))) << driver.lastError();
    ConfirmDialog* question = await<ConfirmDialog>("the question");
    ASSERT_TRUE(question) << driver.lastError();
    EXPECT_NE(nullptr, driver.findByText("Remove Brenna from your friends?"));
    shoot("friend_delete_question.png");
    ASSERT_TRUE(driver.tap(dialogMember(question, "m_pRightBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.step(5));
    EXPECT_TRUE(received<brel::C2S_RequestDeleteFriend>().empty());
    ASSERT_NE(nullptr, findNode<FriendInfoDialog>());

    ASSERT_TRUE(driver.tap(dialogMember(info, "m_pDeleteFriendBtn"))) << driver.lastError();
    question = await<ConfirmDialog>("the question again");
    ASSERT_TRUE(question) << driver.lastError();
    ASSERT_TRUE(driver.tap(dialogMember(question, "m_pLeftBtn"))) << driver.lastError();
    EXPECT_EQ(nullptr, findNode<FriendInfoDialog>()) << "closed at once, before the answer";
    ASSERT_TRUE(awaitRequest<brel::C2S_RequestDeleteFriend>()) << driver.lastError();
    EXPECT_EQ(20001u, received<brel::C2S_RequestDeleteFriend>().front().id());
    ASSERT_TRUE(driver.stepUntil([&] { return UIDriver::labelText(driver.findByMember("m_pLabelFriendCount")) == "1"; },
                                 "the count of one friend"))
        << driver.lastError();
    EXPECT_EQ(1u, page->numberOfCellsInTableView(page->getTableView()));
    EXPECT_EQ(20002u, row(page, 0)->getFriendId());
    EXPECT_EQ(nullptr, driver.findByText("Brenna"));
}

TEST_F(FriendPagesEndToEndTest, ASuggestedPlayerAskedForFriendshipJoinsTheFriends) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pAddFriendBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<SearchFriendListLayer>() != nullptr; }, "the search page"))
        << driver.lastError();
    SearchFriendListLayer* search = mainLayer<SearchFriendListLayer>();
    EXPECT_EQ("searchfriendpage", scene());
    ASSERT_TRUE(awaitRequest<brel::C2S_GetSearchFriendList>()) << driver.lastError();
    EXPECT_EQ(0u, received<brel::C2S_GetSearchFriendList>().front().begin_index());
    EXPECT_EQ(10u, received<brel::C2S_GetSearchFriendList>().front().end_index());
    // Ten suggestions and the refresh row.
    ASSERT_TRUE(driver.stepUntil([&] { return search->getTableView()->m_uRowCount == 11; }, "ten suggestions"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(20));
    SearchFriendCell* hilda = dynamic_cast<SearchFriendCell*>(search->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(hilda);
    EXPECT_EQ(30001u, hilda->getRoleId());
    for (const char* text : {"?", "LV 11"})
        EXPECT_TRUE(findUnder<CCLabelTTF>(hilda, [&](CCLabelTTF* shown) { return UIDriver::labelText(shown) == text; }))
            << text;
    shoot("friend_search.png");

    // The suggestion's one button asks for friendship.
    ASSERT_TRUE(driver.tap(findUnder<CCMenuItem>(hilda, [](CCMenuItem* item) { return item->isVisible(); })))
        << driver.lastError();
    MakeFriendDialog* request = await<MakeFriendDialog>("the friend request");
    ASSERT_TRUE(request) << driver.lastError();
    EXPECT_EQ("Let us be friends!", request->getTextArea()->getString());
    ASSERT_TRUE(driver.tap(dialogMember(request, "m_pSendBtn"))) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_RequestAddFriend>()) << driver.lastError();
    EXPECT_EQ(30001u, received<brel::C2S_RequestAddFriend>().front().id());
    EXPECT_EQ("Let us be friends!", received<brel::C2S_RequestAddFriend>().front().text());
    EXPECT_TRUE(tipShown("Friend request sent")) << driver.lastError();
    // The answer takes the player off the suggestions; the world makes the friendship at once.
    EXPECT_EQ(10u, search->getTableView()->m_uRowCount);
    ASSERT_TRUE(driver.stepUntil([] { return BuddyDataManager::getInstance()->hasFriend(30001); }, "the new friend"))
        << driver.lastError();

    // By name: the one player found.
    ASSERT_TRUE(tapMember("m_pSearchBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("Type a name to search for")) << driver.lastError();
    ASSERT_TRUE(typeInto(search->getEditBox(), "Rowena")) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pSearchBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_SearchFriend>()) << driver.lastError();
    EXPECT_EQ("Rowena", received<brel::C2S_SearchFriend>().front().name());
    ASSERT_TRUE(driver.stepUntil([&] { return search->getTableView()->m_uRowCount == 2; }, "the one player found"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    SearchFriendCell* rowena = dynamic_cast<SearchFriendCell*>(search->getTableView()->cellAtIndex(0));
    ASSERT_TRUE(rowena);
    EXPECT_EQ(30011u, rowena->getRoleId());
    EXPECT_TRUE(dynamic_cast<SearchFriendCell*>(search->getTableView()->cellAtIndex(1))->isRefreshRow());

    // A name nobody has: the tip, and the list as it was.
    ASSERT_TRUE(typeInto(search->getEditBox(), "Nobody")) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pSearchBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("No player of that name")) << driver.lastError();
    EXPECT_EQ(2u, search->getTableView()->m_uRowCount);

    // Back on the friend page, the new friend is listed last.
    ASSERT_TRUE(tapMember("m_pBackBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<FriendListLayer>() != nullptr; }, "the friend page again"))
        << driver.lastError();
    page = mainLayer<FriendListLayer>();
    ASSERT_TRUE(driver.stepUntil([&] { return row(page, 2) != nullptr; }, "three friends")) << driver.lastError();
    EXPECT_EQ(30001u, row(page, 2)->getFriendId());
    EXPECT_EQ("3", UIDriver::labelText(driver.findByMember("m_pLabelFriendCount")));
    // The list shows from its top, the first friend's row first, not one row down.
    engine::extension::CCTableView* table = page->getTableView();
    ASSERT_TRUE(driver.step(30));
    EXPECT_FLOAT_EQ(table->getContentOffset().y, table->minContainerOffset().y);
    EXPECT_TRUE(UIDriver::wholeInsideItsScrollView(row(page, 0)));
}

TEST_F(FriendPagesEndToEndTest, TheRefreshRowWalksThroughTheSuggestionsAndAddAllAsksEveryStranger) {
    FriendListLayer* page = openFriendPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pAddFriendBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<SearchFriendListLayer>() != nullptr; }, "the search page"))
        << driver.lastError();
    SearchFriendListLayer* search = mainLayer<SearchFriendListLayer>();
    ASSERT_TRUE(driver.stepUntil([&] { return search->getTableView()->m_uRowCount == 11; }, "ten suggestions"))
        << driver.lastError();
    // The second page: two players, after which the window starts over.
    BuddyDataManager::getInstance()->requestSearchList();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetSearchFriendList>(2)) << driver.lastError();
    EXPECT_EQ(10u, received<brel::C2S_GetSearchFriendList>()[1].begin_index());
    ASSERT_TRUE(driver.stepUntil([&] { return search->getTableView()->m_uRowCount == 3; }, "the short page"))
        << driver.lastError();
    EXPECT_EQ(0, BuddyDataManager::getInstance()->getSearchBeginIndex());
    ASSERT_TRUE(driver.step(10));
    SearchFriendCell* refresh = dynamic_cast<SearchFriendCell*>(search->getTableView()->cellAtIndex(2));
    ASSERT_TRUE(refresh && refresh->isRefreshRow());
    // The row showed a player before the short page: it reads the refresh layout and binds its button.
    ASSERT_TRUE(driver.tap(findUnder<CCMenuItem>(refresh, [](CCMenuItem* item) { return item->isVisible(); })))
        << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_GetSearchFriendList>(3)) << driver.lastError();
    EXPECT_EQ(0u, received<brel::C2S_GetSearchFriendList>()[2].begin_index());
    ASSERT_TRUE(driver.stepUntil([&] { return search->getTableView()->m_uRowCount == 11; }, "the first page again"))
        << driver.lastError();
    // The refresh row handed out for a player again binds and shows the player.
    ASSERT_TRUE(driver.step(10));
    unsigned index = 0;
    while (index < 10 && search->getTableView()->cellAtIndex(index) != refresh) ++index;
    ASSERT_LT(index, 10u) << "the refresh row is handed out for no player";
    const BuddyDataManager::Entry player = BuddyDataManager::getInstance()->getSearchResultAt(index);
    ASSERT_TRUE(player);
    EXPECT_FALSE(refresh->isRefreshRow());
    EXPECT_EQ(uint32_t(player->getId()), refresh->getRoleId());
    const std::string level = "LV " + std::to_string(player->getLevel());
    EXPECT_TRUE(findUnder<CCLabelTTF>(refresh, [&](CCLabelTTF* shown) { return UIDriver::labelText(shown) == level; }))
        << level;

    ASSERT_TRUE(tapMember("m_pAddAllBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_RequestAddFriend>(10)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return search->getTableView()->m_uRowCount == 1; }, "only the refresh row"))
        << driver.lastError();
    for (const brel::C2S_RequestAddFriend& sent : received<brel::C2S_RequestAddFriend>())
        EXPECT_EQ("Let us be friends!", sent.text());
}

}  // namespace
