// The mail page reached as a player reaches it: from the home page's mail icon, against the demo
// world. The tabs count the waiting mails, a gift mail is collected, a player's message answered.
#include <gtest/gtest.h>

#include "ComPurchaseDialog.h"
#include "DataManager.h"
#include "HomePage.h"
#include "MailCell.h"
#include "MailDataManager.h"
#include "MailPage.h"
#include "MailReturnFriend.h"
#include "SceneManager.h"
#include "TipsNum.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "devserver/World.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/HomePageTest.h"
#include "UIKit/UIResponder.h"
#include "testsupport/UIDriver.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCTableViewExt.h"
#include "tools/TextArea.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

const int kMailIconTag = 4;

class MailPageEndToEndTest : public testsupport::HomePageTest {
protected:
    CCMenuItem* mailIcon() {
        HomePage* page = mainLayer<HomePage>();
        CCObject* object = nullptr;
        CCARRAY_FOREACH(page ? page->getFunctionButtons() : nullptr, object) {
            CCNode* menu = static_cast<CCNode*>(object);
            if (CCMenuItem* item = dynamic_cast<CCMenuItem*>(menu->getChildByTag(kMailIconTag))) return item;
        }
        return nullptr;
    }
    // Steps until the page's table shows this many rows, each one slid in across the whole list.
    bool awaitRows(MailPage* page, unsigned rows) {
        return driver.stepUntil(
            [&] {
                CCTableViewExt* table = page->getTableView();
                if (table->m_uRowCount != rows) return false;
                const CCRect view = table->getViewRectInWorld();
                for (unsigned i = 0; i < rows; ++i) {
                    MailCell* cell = row(page, i);
                    const float left = cell ? cell->convertToWorldSpace(CCPoint(0, 0)).x : -1;
                    if (left < view.getMinX() || left + cell->getContentSize().width > view.getMaxX() + 0.5f)
                        return false;
                }
                return true;
            },
            std::to_string(rows) + " rows in place");
    }
    MailCell* row(MailPage* page, unsigned index) {
        return dynamic_cast<MailCell*>(page->getTableView()->cellAtIndex(index));
    }
    MailCell* rowTitled(MailPage* page, const std::string& title) {
        for (unsigned i = 0; i < page->getTableView()->m_uRowCount; ++i) {
            MailCell* cell = row(page, i);
            if (cell && UIDriver::labelText(cell->getTypeLabel()) == title) return cell;
        }
        return nullptr;
    }
    std::string counter(MailPage* page, int tab) {
        TipsNum* tips = page->getTabCounter(tab);
        return tips->isVisible() ? UIDriver::labelText(tips->getNumLabel()) : "hidden";
    }
    static size_t countNewMails() {
        const auto& mails = MailDataManager::getInstance()->getMailsByTag(0);
        return size_t(
            std::count_if(mails.begin(), mails.end(), [](const auto& mail) { return mail->getState() == 1; }));
    }
    // The mail icon, once the demo world's four waiting mails are in.
    MailPage* openMailPage() {
        if (!driver.stepUntil([] { return MailDataManager::getInstance()->countUnhandledMails(0) == 4; }, "the mails"))
            return nullptr;
        if (!driver.tap(mailIcon())) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<MailPage>() != nullptr; }, "the mail page")) return nullptr;
        // The answer to the page's read request rebuilds the list: the rows slide in again.
        if (!driver.stepUntil([] { return countNewMails() == 0; }, "the new mails read")) return nullptr;
        return mainLayer<MailPage>();
    }
};

TEST_F(MailPageEndToEndTest, OpeningReadsTheNewMailsAndTheTabsCountTheWaitingOnes) {
    MailPage* page = openMailPage();
    ASSERT_TRUE(page) << driver.lastError();
    EXPECT_EQ("mailpage", SceneManager::getInstance()->getCurrentSceneName());
    ASSERT_TRUE(awaitRequest<brel::C2S_ReadMail>()) << driver.lastError();
    const auto read = received<brel::C2S_ReadMail>();
    std::vector<uint32_t> ids(read.front().id().begin(), read.front().id().end());
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ((std::vector<uint32_t>{31, 32, 33}), ids);  // 34 was read already

    ASSERT_TRUE(awaitRows(page, 4)) << driver.lastError();
    EXPECT_EQ((std::vector<std::string>{"4", "1", "2", "1"}),
              (std::vector<std::string>{counter(page, 0), counter(page, 1), counter(page, 2), counter(page, 3)}));
    MailCell* friendRequest = rowTitled(page, "Friend request");
    ASSERT_TRUE(friendRequest);
    EXPECT_EQ("<font color=\"#ffd040\">Gawain</font> asks to be your friend.",
              UIDriver::labelText(friendRequest->getDescLabel()));
    EXPECT_EQ("LV 50", UIDriver::labelText(driver.findByMember("m_pLabelLevel")));
    // The sender's head: the default knight's picture over its star frame, once it is loaded.
    EXPECT_TRUE(driver.stepUntil(
        [&] {
            CCNode* head = friendRequest->getHead()->getChildByTag(100);
            return head && head->isVisible() && head->getChildByTag(200);
        },
        "the sender's head"))
        << driver.lastError();

    ASSERT_TRUE(tapMember("m_pTabItemBattle")) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 1)) << driver.lastError();
    MailCell* plundered = rowTitled(page, "Plundered");
    ASSERT_TRUE(plundered);
    // The row's text is on screen: the plunderer's name in its colour, the rest in white.
    EXPECT_GT(driver.presentedPixelsOver(plundered->getDescLabel(), 0xff6060), 20);
    EXPECT_GT(driver.presentedPixelsOver(plundered->getDescLabel(), 0xffffff), 100);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/mailpage.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/mailpage.png")));

    ASSERT_TRUE(tapMember("m_pBackBtn")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([] { return SceneManager::getInstance()->getCurrentSceneName() == "homepage"; },
                                 "the home page"))
        << driver.lastError();
}

TEST_F(MailPageEndToEndTest, CollectingAGiftMailPaysItsGoldAndCountsItDone) {
    MailPage* page = openMailPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_ReadMail>()) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pTabItemSystem")) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 1)) << driver.lastError();
    MailCell* gift = rowTitled(page, "Gift");
    ASSERT_TRUE(gift);
    EXPECT_EQ("The realm sends you 50 gold. Collect it here.", UIDriver::labelText(gift->getDescLabel()));
    EXPECT_FALSE(gift->getStatus()->isVisible());
    const int gold = DataManager::getInstance()->getRoleInfo().gold;

    ASSERT_TRUE(driver.tap(gift->getDealButton())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            return driver.findByText("The realm sends you 50 gold. Collect it here.") &&
                   driver.findByMember("m_pRightBtn");
        },
        "the gift's dialog"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    EXPECT_GT(driver.presentedPixelsOver(driver.findByMember("m_pMessage"), 0xffffff), 100);
    ASSERT_TRUE(driver.saveFrame(home.file("shots/maildialog.png"))) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pRightBtn")) << driver.lastError();  // "Got it"

    ASSERT_TRUE(driver.stepUntil([&] { return DataManager::getInstance()->getRoleInfo().gold == gold + 50; },
                                 "the gift's gold"))
        << driver.lastError();
    EXPECT_EQ(32u, received<brel::C2S_ProcessMail>().back().id());
    ASSERT_TRUE(driver.stepUntil([&] { return counter(page, 3) == "hidden"; }, "the system tab's counter hidden"))
        << driver.lastError();
    EXPECT_EQ("3", counter(page, 0));
    MailCell* done = rowTitled(page, "Gift");
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->getStatus()->isVisible());
}

// The demo player come in with no physical strength left.
class MailPageWithoutStrengthEndToEndTest : public MailPageEndToEndTest {
protected:
    void prepareWorld() override { world.world().state<brel::S2C_GetRole>().mutable_role()->set_physical(0); }
};

// Revenge costs physical strength: without any, the purchase dialog offers more and the mail waits.
TEST_F(MailPageWithoutStrengthEndToEndTest, RevengeWithoutPhysicalStrengthOffersItAndKeepsTheMail) {
    MailPage* page = openMailPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pTabItemBattle")) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 1)) << driver.lastError();
    MailCell* plundered = rowTitled(page, "Plundered");
    ASSERT_TRUE(plundered);
    ASSERT_TRUE(driver.tap(plundered->getDealButton())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pLeftBtn") != nullptr; }, "the mail's dialog"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    ASSERT_EQ(0, DataManager::getInstance()->getRoleInfo().physical);
    const size_t processed = received<brel::C2S_ProcessMail>().size();
    ASSERT_TRUE(tapMember("m_pLeftBtn")) << driver.lastError();  // "Revenge"
    ASSERT_TRUE(driver.stepUntil([&] { return findInScene<ComPurchaseDialog>() != nullptr; }, "the purchase dialog"))
        << driver.lastError();
    EXPECT_EQ(2, findInScene<ComPurchaseDialog>()->getType());
    ASSERT_TRUE(driver.step(5));
    EXPECT_EQ(processed, received<brel::C2S_ProcessMail>().size());
    EXPECT_TRUE(received<brel::C2S_Challenge>().empty());
}

// Clicked on the window: revenge on the player who plundered, who is on the enemy list, is a
// challenge of that player that the battle then shows.
TEST_F(MailPageEndToEndTest, RevengeChallengesThePlundererAndTheBattleShows) {
    MailPage* page = openMailPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pTabItemBattle"))) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 1)) << driver.lastError();
    MailCell* plundered = rowTitled(page, "Plundered");
    ASSERT_TRUE(plundered);
    ASSERT_TRUE(driver.tapOnWindow(plundered->getDealButton())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pLeftBtn") != nullptr; }, "the mail's dialog"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pLeftBtn"))) << driver.lastError();  // "Revenge"
    ASSERT_TRUE(awaitRequest<brel::C2S_Challenge>()) << driver.lastError();
    EXPECT_EQ(10003u, received<brel::C2S_Challenge>().front().role_id());
    EXPECT_EQ(34u, received<brel::C2S_ProcessMail>().back().id());
    EXPECT_TRUE(driver.stepUntil([&] { return scene() == "battlescene"; }, "the battle", 900)) << driver.lastError();
}

TEST_F(MailPageEndToEndTest, APlayersMessageIsAnsweredThroughTheReplyDialog) {
    MailPage* page = openMailPage();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pTabItemFriend")) << driver.lastError();
    ASSERT_TRUE(awaitRows(page, 2)) << driver.lastError();
    MailCell* message = rowTitled(page, "Message");
    ASSERT_TRUE(message);
    ASSERT_TRUE(driver.tap(message->getDealButton())) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pLeftBtn") != nullptr; }, "the message's dialog"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(10));
    ASSERT_TRUE(tapMember("m_pLeftBtn")) << driver.lastError();  // "Reply"
    ASSERT_TRUE(awaitRequest<brel::C2S_ProcessMail>()) << driver.lastError();
    EXPECT_EQ(33u, received<brel::C2S_ProcessMail>().back().id());

    ASSERT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pSendBtn") != nullptr; }, "the reply dialog"))
        << driver.lastError();
    MailReturnFriend* reply = nullptr;
    for (CCNode* node = driver.findByMember("m_pSendBtn"); node && !reply; node = node->getParent())
        reply = dynamic_cast<MailReturnFriend*>(node);
    ASSERT_TRUE(reply);
    // The reply is typed in the box drawn for its lines.
    EXPECT_GE(reply->getEditBox()->getContentSize().height, 100);

    ASSERT_TRUE(tapMember("m_pSendBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("Write something first")) << driver.lastError();
    // 31 characters, three of them Chinese, are one too many: the box takes the first 30.
    const std::string thirty = "\xe4\xbd\xa0\xe5\xa5\xbd\xe5\x91\x80 and twenty-four more chars";
    ASSERT_TRUE(driver.tap(reply->getEditBox())) << driver.lastError();
    ASSERT_TRUE(driver.type(thirty + "!") && driver.tapBeside(reply->getEditBox())) << driver.lastError();
    EXPECT_EQ(thirty, reply->getTextArea()->getString());
    EXPECT_STREQ("", reply->getEditBox()->getPlaceHolder()) << "the hint stays after the first edit";
    EXPECT_TRUE(received<brel::C2S_LeaveMessage>().empty());

    // Editing moves the whole reply into the edit box; ending it moves the typed text back.
    ASSERT_TRUE(driver.tap(reply->getEditBox())) << driver.lastError();
    EXPECT_EQ("", reply->getTextArea()->getString());
    EXPECT_EQ(thirty, reply->getEditBox()->getText());
    for (int key = 0; key < 40 && *reply->getEditBox()->getText(); ++key)
        ASSERT_TRUE(driver.pressKey(UIWindowKeyBackspace)) << driver.lastError();
    EXPECT_STREQ("", reply->getEditBox()->getText());
    // Return starts a new line of the reply; a click beside the box ends the editing.
    ASSERT_TRUE(driver.type("See you") && driver.pressKey(UIWindowKeyReturn) && driver.type("at dawn"))
        << driver.lastError();
    EXPECT_NE(nullptr, UIResponder::firstResponder()) << "Return keeps the keyboard";
    ASSERT_TRUE(driver.tapBeside(reply->getEditBox()) && driver.step(2)) << driver.lastError();
    EXPECT_EQ("See you\nat dawn", reply->getText());
    ASSERT_TRUE(driver.saveFrame(home.file("shots/mailreply.png"))) << driver.lastError();

    ASSERT_TRUE(tapMember("m_pSendBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_LeaveMessage>()) << driver.lastError();
    const brel::C2S_LeaveMessage sent = received<brel::C2S_LeaveMessage>().front();
    EXPECT_EQ(20001u, sent.id());
    EXPECT_EQ("See you\nat dawn", sent.text());
    EXPECT_TRUE(driver.stepUntil([&] { return driver.findByMember("m_pSendBtn") == nullptr; }, "the reply closed"))
        << driver.lastError();
    EXPECT_TRUE(tipShown("Message sent")) << driver.lastError();
}

}  // namespace
