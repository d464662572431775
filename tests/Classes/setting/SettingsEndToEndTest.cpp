// The settings page reached as a player reaches it: from the home page's setup icon. Its switches
// turn music and sound effects off, written to the saved user defaults at once and read back from
// them; its rows open the problem report,
// the gift code and the notice pad, whose requests the demo world answers.
#include <gtest/gtest.h>
#include "NotificationIds.h"

#include <cmath>

#include "ActiviteCodeGiftDialog.h"
#include "BugFeedbackDialog.h"
#include "DataManager.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Foundation/NSUserDefaults.h"
#include "GLES/PresentedFrame.h"
#include "CCDirector.h"
#include "HomePage.h"
#include "LoadingPage.h"
#include "NoticePadDialog.h"
#include "ObserverProtocol.h"
#include "NotificationMsg.h"
#include "NotificationManager.h"
#include "SevenDayAwardDialog.h"
#include "NoticePadItemCell.h"
#include "NoticePadImageInfo.h"
#include "NoticePadModel.h"
#include "SevenDayAwardDialog.h"
#include "SevenGiftDataManager.h"
#include "SevenGiftInfo.h"
#include "SettingDataManager.h"
#include "SettingListCell.h"
#include "SettingPage.h"
#include "ServerNoticeInfo.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/ios/CCUserDefault.h"
#include "testsupport/FunctionStrip.h"
#include "testsupport/HomePageTest.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExt.h"
#include "tools/NodeClipping.h"
#include "tools/TextArea.h"
#include "UIKit/UIResponder.h"
#include "UIKit/UIWindowInput.h"
#include "tools/CCDialog.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace {

using namespace engine;
using testsupport::UIDriver;

const int kSetupIconTag = 9;
const char* const kSwitchButtons[] = {"m_pCloseBtn", "m_pOpenBtn"};

class SettingsEndToEndTest : public testsupport::HomePageTest {
protected:
    // The setup icon is the strip's last: the strip's arrow brings it into sight.
    SettingPage* openSettings() {
        if (!testsupport::tapFunctionIcon(driver, kSetupIconTag)) return nullptr;
        if (!driver.stepUntil([&] { return mainLayer<SettingPage>() != nullptr; }, "the settings page")) return nullptr;
        SettingPage* page = mainLayer<SettingPage>();
        return driver.stepUntil([&] { return row(page, 3) != nullptr; }, "the settings rows") && driver.step(5)
                   ? page
                   : nullptr;
    }
    static SettingListCell* row(SettingPage* page, unsigned index) {
        return dynamic_cast<SettingListCell*>(page->getTableView()->cellAtIndex(index));
    }
    CCNode* button(SettingListCell* cell, const char* name) { return driver.findByMemberUnder(cell, name); }
    // The switch button a switch row shows: "m_pCloseBtn" while on, "m_pOpenBtn" while off.
    std::string shownSwitch(SettingListCell* cell) {
        std::string shown;
        for (const char* name : kSwitchButtons)
            if (button(cell, name)->isVisible()) shown += name;
        return shown;
    }
    bool typeInto(CCNode* box, const std::string& text) { return driver.typeIntoBox(box, text); }
    // The saved user defaults on disk, as the next launch reads them.
    std::string savedDefaults() {
        std::string found;
        for (const auto& entry : std::filesystem::directory_iterator(home.file("home/Library/Preferences"))) {
            if (entry.path().extension() == ".plist") found = entry.path().string();
        }
        return found;
    }
};

TEST_F(SettingsEndToEndTest, TheSwitchesTurnOffAndAreReadBackFromTheSavedDefaults) {
    SettingPage* page = openSettings();
    ASSERT_TRUE(page) << driver.lastError();
    EXPECT_EQ("settingpage", SceneManager::getInstance()->getCurrentSceneName());
    EXPECT_EQ(8u, page->getTableView()->m_uRowCount);
    ASSERT_TRUE(SettingDataManager::getInstance()->isEnableMusic());
    ASSERT_TRUE(SettingDataManager::getInstance()->isEnableFx());
    EXPECT_EQ("m_pCloseBtn", shownSwitch(row(page, 0)));
    EXPECT_EQ("m_pCloseBtn", shownSwitch(row(page, 1)));
    EXPECT_TRUE(button(row(page, 2), "m_pFeedbackBtn")->isVisible());
    EXPECT_FALSE(button(row(page, 2), "m_pCloseBtn")->isVisible());

    ASSERT_TRUE(driver.tap(button(row(page, 0), "m_pCloseBtn"))) << driver.lastError();
    EXPECT_FALSE(SettingDataManager::getInstance()->isEnableMusic());
    EXPECT_TRUE(SettingDataManager::getInstance()->isEnableFx());
    EXPECT_EQ("m_pOpenBtn", shownSwitch(row(page, 0)));
    EXPECT_EQ("m_pCloseBtn", shownSwitch(row(page, 1)));
    ASSERT_TRUE(driver.tap(button(row(page, 1), "m_pCloseBtn"))) << driver.lastError();
    EXPECT_FALSE(SettingDataManager::getInstance()->isEnableFx());
    EXPECT_EQ("m_pOpenBtn", shownSwitch(row(page, 1)));
    ASSERT_TRUE(driver.step(5));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/settings.png"))) << driver.lastError();
    EXPECT_TRUE(std::filesystem::exists(home.file("shots/settings.png")));

    // Written out at once: the file on disk holds both switches off.
    const NSPropertyList saved = NSPropertyListSerialization::propertyListWithContentsOfFile(savedDefaults());
    ASSERT_TRUE(saved.objectForKey("isEnableMusic"));
    EXPECT_FALSE(saved.objectForKey("isEnableMusic")->boolValue());
    ASSERT_TRUE(saved.objectForKey("isEnableFx"));
    EXPECT_FALSE(saved.objectForKey("isEnableFx")->boolValue());

    // What a new launch reads: the user defaults dropped from memory and read back from the file,
    // and the page made anew from the home page.
    CCUserDefault::purgeSharedUserDefault();
    NSUserDefaults::resetStandardUserDefaults();
    ASSERT_TRUE(tapMember("m_pHomeBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return mainLayer<HomePage>() != nullptr; }, "the home page"))
        << driver.lastError();
    page = openSettings();
    ASSERT_TRUE(page) << driver.lastError();
    EXPECT_FALSE(SettingDataManager::getInstance()->isEnableMusic());
    EXPECT_FALSE(SettingDataManager::getInstance()->isEnableFx());
    EXPECT_EQ("m_pOpenBtn", shownSwitch(row(page, 0)));
    EXPECT_EQ("m_pOpenBtn", shownSwitch(row(page, 1)));

    ASSERT_TRUE(driver.tap(button(row(page, 0), "m_pOpenBtn"))) << driver.lastError();
    EXPECT_TRUE(SettingDataManager::getInstance()->isEnableMusic());
    EXPECT_EQ("m_pCloseBtn", shownSwitch(row(page, 0)));
}

TEST_F(SettingsEndToEndTest, AProblemReportIsSentAsTypedAndARefusedOneSaysSo) {
    SettingPage* page = openSettings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.tap(button(row(page, 2), "m_pFeedbackBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<BugFeedbackDialog>() != nullptr; }, "the report dialog"))
        << driver.lastError();
    BugFeedbackDialog* dialog = findNode<BugFeedbackDialog>();
    // The demo bundle is an App Store package (source 1): the partner contact line in place of the forum.
    EXPECT_EQ("", UIDriver::labelText(driver.findByMember("m_pLabelQQ")));
    CCNode* phone = driver.findByMember("m_pLabelPhone");
    EXPECT_EQ(0u, UIDriver::labelText(phone).rfind("Partner store players: ", 0));
    ASSERT_TRUE(driver.step(5));
    // The contact line reads centred on the panel, well inside its edges.
    CCNode* panel = static_cast<CCNode*>(phone->getParent()->getChildren()->objectAtIndex(0));
    const CCRect line = nodeWorldRect(phone, phone->getContentSize());
    const CCRect plate = nodeWorldRect(panel, panel->getContentSize());
    EXPECT_NEAR(plate.getMinX() + plate.size.width / 2, line.getMinX() + line.size.width / 2, 2);
    EXPECT_GE(line.getMinX() - plate.getMinX(), 24);
    EXPECT_GE(plate.getMaxX() - line.getMaxX(), 24);
    // The hint stands where the report will be typed: at the top left of the box drawn for its
    // lines (the text keeps its margin from the sides), not in the middle of it.
    CCNode* hint = nullptr;
    CCArray* parts = dialog->getEditBox()->getChildren();
    for (unsigned i = 0; parts && i < parts->count(); ++i) {
        CCNode* part = static_cast<CCNode*>(parts->objectAtIndex(i));
        if (part->isVisible() && UIDriver::labelText(part) == "Tell us what went wrong") hint = part;
    }
    ASSERT_NE(hint, nullptr);
    const CCRect hintBox = nodeWorldRect(hint, hint->getContentSize());
    const CCRect field = nodeWorldRect(dialog->getEditBox(), dialog->getEditBox()->getContentSize());
    EXPECT_NEAR(hintBox.getMinX(), field.getMinX(), 16);
    EXPECT_GE(field.size.height, 100) << "the field covers the box of several lines";
    EXPECT_NEAR(hintBox.getMaxY(), field.getMaxY(), 12) << "the hint on the first line";
    EXPECT_GE(hintBox.getMinY(), field.getMinY());

    ASSERT_TRUE(tapMember("m_pSendBtn")) << driver.lastError();
    EXPECT_TRUE(tipShown("Describe the problem first")) << driver.lastError();
    // Blanks are a report the demo world refuses: its error shows, not the thanks.
    ASSERT_TRUE(typeInto(dialog->getEditBox(), "   ")) << driver.lastError();
    EXPECT_EQ("   ", dialog->getText());
    ASSERT_TRUE(tapMember("m_pSendBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_SubmitBug>()) << driver.lastError();
    EXPECT_TRUE(tipShown("Something went wrong. Please try again.")) << driver.lastError();
    EXPECT_EQ(nullptr, driver.findByText("Thank you! Your report was sent."));
    EXPECT_EQ(nullptr, findNode<BugFeedbackDialog>());

    ASSERT_TRUE(driver.tap(button(row(page, 2), "m_pFeedbackBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<BugFeedbackDialog>() != nullptr; }, "the report dialog again"))
        << driver.lastError();
    dialog = findNode<BugFeedbackDialog>();
    ASSERT_TRUE(driver.step(5));
    const std::string report = "The <b>bridge</b> map %s hangs";
    ASSERT_TRUE(typeInto(dialog->getEditBox(), report)) << driver.lastError();
    EXPECT_EQ(report, dialog->getTextArea()->getString());
    ASSERT_TRUE(driver.saveFrame(home.file("shots/feedback.png"))) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pSendBtn")) << driver.lastError();
    ASSERT_TRUE(awaitRequest<brel::C2S_SubmitBug>(2)) << driver.lastError();
    EXPECT_EQ(report, received<brel::C2S_SubmitBug>().back().content());
    EXPECT_TRUE(tipShown("Thank you! Your report was sent.")) << driver.lastError();
}

TEST_F(SettingsEndToEndTest, AGiftCodeIsSentAsTypedAndOnlyTheRightOnePays) {
    SettingPage* page = openSettings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.tap(button(row(page, 3), "m_pExchangeBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<ActiviteCodeGiftDialog>() != nullptr; }, "the gift dialog"))
        << driver.lastError();
    ActiviteCodeGiftDialog* dialog = findNode<ActiviteCodeGiftDialog>();
    ASSERT_TRUE(driver.step(5));
    CCNode* exchange = dynamic_cast<CCNode*>(dialog->getCCBOwner()->getMemberVariable("m_pExchangeBtn"));

    ASSERT_TRUE(driver.tap(exchange)) << driver.lastError();
    EXPECT_TRUE(tipShown("Type a gift code first")) << driver.lastError();
    EXPECT_TRUE(received<brel::C2S_UseActiviteCode>().empty());

    ASSERT_TRUE(typeInto(dialog->getEditBox(), "demo-gift-2026 ")) << driver.lastError();
    ASSERT_TRUE(driver.tap(exchange)) << driver.lastError();
    EXPECT_TRUE(tipShown("There is no such gift code.")) << driver.lastError();
    EXPECT_EQ("demo-gift-2026 ", received<brel::C2S_UseActiviteCode>().back().code());
    EXPECT_EQ(dialog, findNode<ActiviteCodeGiftDialog>()) << "a refused code leaves the dialog open";
    EXPECT_FALSE(LoadingPage::getInstance()->isShown()) << "the answer takes the loading page away";
    EXPECT_EQ("demo-gift-2026 ", std::string(dialog->getEditBox()->getText()));

    const int gold = DataManager::getInstance()->getRoleInfo().gold;
    ASSERT_TRUE(typeInto(dialog->getEditBox(), "DEMO-GIFT-2026")) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(home.file("shots/giftcode.png"))) << driver.lastError();
    ASSERT_TRUE(driver.tap(exchange)) << driver.lastError();
    EXPECT_TRUE(tipShown("Gift code redeemed!")) << driver.lastError();
    EXPECT_EQ("DEMO-GIFT-2026", received<brel::C2S_UseActiviteCode>().back().code());
    EXPECT_EQ(nullptr, findNode<ActiviteCodeGiftDialog>());
    EXPECT_FALSE(LoadingPage::getInstance()->isShown());
    EXPECT_TRUE(driver.stepUntil([&] { return DataManager::getInstance()->getRoleInfo().gold == gold + 100; },
                                 "the gift's gold"))
        << driver.lastError();
}

TEST_F(SettingsEndToEndTest, TheNoticePadOpensFromItsRowWithTheServersNotices) {
    SettingPage* page = openSettings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.tap(button(row(page, 4), "m_pWatchBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<NoticePadDialog>() != nullptr; }, "the notice pad"))
        << driver.lastError();
    NoticePadDialog* pad = findNode<NoticePadDialog>();
    EXPECT_TRUE(NoticePadModel::getInstance()->shown);
    CCNode* container = pad->getNoticeContainer();
    ASSERT_TRUE(container);
    ASSERT_EQ(3u, container->getChildrenCount());
    std::vector<std::string> titles;
    float top = 0;
    for (unsigned i = 0; i < 3; ++i) {
        NoticePadItemCell* cell = static_cast<NoticePadItemCell*>(container->getChildren()->objectAtIndex(i));
        titles.push_back(UIDriver::labelText(cell->getTitle()));
        EXPECT_GT(cell->getPositionY(), top) << "the first notice on top";
        top = cell->getPositionY();
    }
    // Stacked from the last notice up.
    EXPECT_EQ((std::vector<std::string>{"Shop", "Seven-day gifts", "Demo realm"}), titles);
    ASSERT_TRUE(driver.step(20));
    ASSERT_TRUE(driver.saveFrame(home.file("shots/noticepad.png"))) << driver.lastError();
    ASSERT_TRUE(tapMember("m_pEnterGameBtn")) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return findNode<NoticePadDialog>() == nullptr; }, "the notice pad closed"))
        << driver.lastError();
}

// The world's picture notices, downloaded from its web endpoints after the login, fill the slide
// show over the stand-in banner: the first picture shows on the screen, and the slide show moves on
// to the next by itself.
TEST_F(SettingsEndToEndTest, TheNoticePadShowsTheWorldsPicturesInItsSlideShow) {
    SettingPage* page = openSettings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(button(row(page, 4), "m_pWatchBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<NoticePadDialog>() != nullptr; }, "the notice pad"))
        << driver.lastError();
    const Json::Value& pictures = world.world().settings()["notice_pictures"];
    ASSERT_EQ(NoticePadModel::getInstance()->getImageInfoCount(), pictures.size());
    CCNode* slides = driver.findByMember("m_pAdNode");
    ASSERT_TRUE(slides);
    // The pictures stand below the band the server's notices pass along, a fifth of the way down.
    const CCSize window = CCDirector::sharedDirector()->getWinSize();
    ASSERT_NE(ServerNoticeInfo::getInstance(), nullptr);
    const float bandFoot = window.height * 4 / 5 - ServerNoticeInfo::getInstance()->getContentSize().height / 2;
    EXPECT_LE(nodeWorldRect(slides, slides->getContentSize()).getMaxY(), bandFoot);
    // Points along the top of the caption's plate, in the picture's colour, above the caption.
    std::vector<CCPoint> spots;
    const CCSize box = slides->getContentSize();
    for (float x : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f})
        spots.push_back(slides->convertToWorldSpace(CCPoint(box.width * x, box.height - 22)));
    const CCSize design = CCDirector::sharedDirector()->getWinSize();
    auto pixelAt = [&](const PresentedFrame& frame, const CCPoint& spot) {
        return frame.pixel(int(spot.x / design.width * frame.width),
                           int((1 - spot.y / design.height) * frame.height)) >>
               8;
    };
    auto shows = [&](Json::ArrayIndex picture) {
        const uint32_t colour = uint32_t(std::stoul(pictures[picture]["colour"].asString().substr(1), nullptr, 16));
        const PresentedFrame* frame = driver.redrawnFrame();
        if (!frame) return false;
        int near = 0;
        for (const CCPoint& spot : spots) {
            const uint32_t pixel = pixelAt(*frame, spot);
            bool close = true;
            for (int shift : {0, 8, 16})
                close = close && std::abs(int((pixel >> shift) & 255) - int((colour >> shift) & 255)) <= 24;
            near += close;
        }
        return near == int(spots.size());
    };
    // Under the caption the picture shows a scene, not an empty half: the colours of its lower half
    // differ plainly from one another.
    auto lowerHalfShowsAScene = [&] {
        const PresentedFrame* frame = driver.redrawnFrame();
        if (!frame) return false;
        int darkest = 3 * 255, lightest = 0;
        for (float y : {0.05f, 0.15f, 0.25f, 0.35f, 0.45f}) {
            const uint32_t pixel =
                pixelAt(*frame, slides->convertToWorldSpace(CCPoint(box.width * 0.4f, box.height * y)));
            const int sum = int(pixel & 255) + int((pixel >> 8) & 255) + int((pixel >> 16) & 255);
            darkest = std::min(darkest, sum);
            lightest = std::max(lightest, sum);
        }
        return lightest - darkest >= 90;
    };
    // A look every tenth frame: the picture stays for seconds.
    auto seen = [&](Json::ArrayIndex picture) { return driver.framesDrawn() % 10 == 0 && shows(picture); };
    EXPECT_TRUE(driver.stepUntil([&] { return seen(0); }, "the first picture", 600)) << driver.lastError();
    EXPECT_TRUE(lowerHalfShowsAScene());
    ASSERT_TRUE(driver.saveFrame(home.file("shots/noticepad_pictures.png"))) << driver.lastError();
    EXPECT_TRUE(driver.stepUntil([&] { return seen(1); }, "the second picture", 900)) << driver.lastError();
}

// A world whose first-day gift was received already, the other days not open yet.
class SettingsWithNoGiftWaitingEndToEndTest : public SettingsEndToEndTest {
protected:
    void prepareWorld() override {
        for (out_base::SevendayGiftInfo& gift :
             *world.world().state<brel::S2C_GetSevendayGiftList>().mutable_giftlist())
            if (gift.state() == SevenGiftInfo::kReceivable) gift.set_state(SevenGiftInfo::kReceived);
    }
};

TEST_F(SettingsWithNoGiftWaitingEndToEndTest, ClosingTheNoticePadLeadsToNoGifts) {
    ASSERT_EQ(SevenGiftDataManager::getInstance()->getFirstReceivableId(), 0u);
    SettingPage* page = openSettings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.tap(button(row(page, 4), "m_pWatchBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<NoticePadDialog>() != nullptr; }, "the notice pad"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(20));
    ASSERT_TRUE(tapMember("m_pCloseBtn")) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<NoticePadDialog>() == nullptr; }, "the notice pad closed"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(20));
    EXPECT_EQ(findNode<SevenDayAwardDialog>(), nullptr);
}

// Counts the seven-day lists the client has taken in (kSevenGiftsListed).
struct GiftLists : ObserverProtocol {
    int count = 0;
    void onNotification(NotificationMsg* message) override { count += message->id == kSevenGiftsListed; }
};

class WaitingGiftSettingsEndToEndTest : public SettingsEndToEndTest {
protected:
    void SetUp() override {
        NotificationManager::getInstance()->addObserver(&lists);
        SettingsEndToEndTest::SetUp();
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        SettingsEndToEndTest::TearDown();
    }
    GiftLists lists;
};

// A new day's gift waits (it came with the list of the home page entered again): closing the notice
// pad leads on to the seven-day gifts.
TEST_F(WaitingGiftSettingsEndToEndTest, ClosingTheNoticePadLeadsOnToAWaitingSevenDayGift) {
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count >= 2; }, "the login's and the page's gift lists"))
        << driver.lastError();
    {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        world.world().state<brel::S2C_GetSevendayGiftList>().mutable_giftlist(0)->set_state(1);
    }
    ASSERT_TRUE(openSettings()) << driver.lastError();
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMember("m_pHomeBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return lists.count >= 3 && mainLayer<HomePage>() != nullptr; },
                                 "the home page's new gift list"))
        << driver.lastError();
    ASSERT_EQ(findNode<SevenDayAwardDialog>(), nullptr);

    SettingPage* page = openSettings();
    ASSERT_TRUE(page) << driver.lastError();
    ASSERT_TRUE(driver.tap(button(row(page, 4), "m_pWatchBtn"))) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return findNode<NoticePadDialog>() != nullptr; }, "the notice pad"))
        << driver.lastError();
    ASSERT_TRUE(driver.step(20));
    ASSERT_TRUE(driver.tapOnWindow(driver.findByMemberUnder(findNode<NoticePadDialog>(), "m_pCloseBtn")))
        << driver.lastError();
    EXPECT_TRUE(driver.stepUntil(
        [&] { return findNode<NoticePadDialog>() == nullptr && findNode<SevenDayAwardDialog>() != nullptr; },
        "the seven-day gifts after the notice pad"))
        << driver.lastError();
}

}  // namespace
