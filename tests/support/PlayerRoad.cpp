#include "PlayerRoad.h"

#include <cstdio>
#include <string>

#include "AccountPage.h"
#include "CCDirector.h"
#include "CreateAccountPage.h"
#include "DataManager.h"
#include "Foundation/BackgroundWork.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "GameConfig.h"
#include "GuideManager.h"
#include "LoadingScene.h"
#include "LoginPage.h"
#include "NoticePadModel.h"
#include "SceneManager.h"
#include "SevenDayAwardDialog.h"
#include "SevenGiftDataManager.h"
#include "UIDriver.h"
#include "UIKit/UIAlertView.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace testsupport {

namespace {

// The start-up reads the tables one a frame and waits on the web endpoints and the image worker,
// which a loaded machine starves: a much longer wait, over as soon as the step is done.
const int kStartUpFrames = 12000;
// The opening's skip button, top right; it takes taps once its image is in.
const CCPoint kSkipButton(550, 900);
const int kFramesBetweenSkipTaps = 15;
// Above this level the notice pad opens by itself.
const int kNoticePadLevel = 12;
// The pad's opening scale runs before its buttons take taps.
const int kNoticePadOpeningFrames = 15;
// The web client hands the main thread one reply a frame: the start-up's two (the server list and the
// notice) are handled within as many frames.
const int kFramesToHandleReplies = 2;
// At most as many taps on the account row as a player makes before giving up.
const int kAccountRowTaps = 3;
int g_lostAccountRowTaps = 0;
// Anywhere on the presented hero.
const CCPoint kScreenMiddle(320, 480);

bool sevenDayGiftWaits() {
    const SevenGiftDataManager* gifts = SevenGiftDataManager::getInstance();
    return !gifts->isAllFinished() && gifts->getFirstReceivableId() != 0;
}

SevenDayAwardDialog* sevenDayDialogOf(CCNode* node) {
    for (; node; node = node->getParent())
        if (SevenDayAwardDialog* dialog = dynamic_cast<SevenDayAwardDialog*>(node)) return dialog;
    return nullptr;
}

// Closing the notice pad leads on to the seven-day gifts while one waits: the road closes them too.
bool closeSevenDayGifts(UIDriver& driver) {
    if (!sevenDayGiftWaits()) return true;
    CCNode* close = nullptr;
    return driver.stepUntil(
               [&] {
                   SevenDayAwardDialog* dialog = sevenDayDialogOf(driver.findByMember("m_pReceiveBtn"));
                   close = dialog ? driver.findByMemberUnder(dialog, "m_pCloseBtn") : nullptr;
                   return close && UIDriver::isShown(close);
               },
               "the seven-day gifts") &&
           driver.step(kNoticePadOpeningFrames) && driver.tapOnWindow(close) &&
           driver.stepUntil([&] { return driver.findByMember("m_pReceiveBtn") == nullptr; },
                            "the seven-day gifts closed");
}

LoadingScene* loadingScene(UIDriver& driver) {
    CCScene* running = driver.runningScene();
    return running ? dynamic_cast<LoadingScene*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
}

LoginPage* loginPageOf(UIDriver& driver) {
    LoadingScene* scene = loadingScene(driver);
    return scene ? dynamic_cast<LoginPage*>(scene->getLoginPage()) : nullptr;
}

// The start-up notice's alert takes every touch until it is answered.
void answerStartupNoticeIfUp(UIDriver& driver) {
    if (UIAlertView* alert = driver.visibleAlert(); alert && !alert->buttonTitles().empty())
        driver.answerAlert(alert->buttonTitles().front());
}

// What stood on the login page when a tap on its account row opened nothing.
std::string lostTap(UIDriver& driver, LoginPage* page) {
    std::string told = driver.lastError();
    const UIAlertView* alert = driver.visibleAlert();
    told += alert ? "; an alert stood: \"" + alert->title() + "\"" : "; no alert stood";
    told += page->isMenuEnabled() ? "; the page's menu took touches" : "; the page's menu took no touches";
    int pages = 0;
    LoadingScene* scene = loadingScene(driver);
    CCArray* children = scene ? scene->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (static_cast<CCNode*>(children->objectAtIndex(i))->getTag() == LoadingScene::kLoginPageTag) ++pages;
    told += "; login pages on the scene: " + std::to_string(pages);
    CCNode* row = driver.findByMember("m_pSpriteBG1");
    told += row && UIDriver::isShown(row) ? "; the row was shown" : "; the row was not shown";
    return told;
}

bool runningSceneIs(UIDriver& driver, const char* name) {
    CCSceneBase* scene = dynamic_cast<CCSceneBase*>(driver.runningScene());
    return scene && scene->getSceneName() && std::string(scene->getSceneName()) == name;
}

bool tapText(UIDriver& driver, const std::string& text) { return driver.tap(driver.findByText(text)); }

}  // namespace

bool currentSceneIs(const std::string& name) { return SceneManager::getInstance()->getCurrentSceneName() == name; }

bool awaitLoadingTables(UIDriver& driver) {
    return driver.stepUntil(
        [&] {
            LoadingScene* scene = loadingScene(driver);
            return scene && scene->getChildByTag(LoadingScene::kProgressTag) && scene->getShownPercent() >= 30;
        },
        "the loading scene's tables", kStartUpFrames);
}

LoginPage* awaitLoginPage(UIDriver& driver) {
    // The start-up notice's reply may come after the page (a slow answer, or one a frame's wait for
    // the workers gave up on): its alert then stands over the page and takes the player's next tap.
    // The page is at rest once no reply of the start-up is on its way any more.
    const bool shown = driver.stepUntil(
        [&] {
            answerStartupNoticeIfUp(driver);
            return loginPageOf(driver) && GameConfig::getInstance()->isServerListLoaded() && BackgroundWork::settled();
        },
        "the login page at rest", kStartUpFrames);
    // The replies in are handled on the next frames.
    if (!shown || !driver.step(kFramesToHandleReplies)) return nullptr;
    answerStartupNoticeIfUp(driver);
    return driver.step(2) ? loginPageOf(driver) : nullptr;
}

bool awaitEmptyStage(UIDriver& driver) {
    if (!awaitLoginPage(driver)) return false;
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    return driver.stepUntil([&] { return !dynamic_cast<CCSceneBase*>(driver.runningScene()); }, "the empty scene") &&
           driver.step(2);
}

bool registerAccount(UIDriver& driver, LoginPage* page, const std::string& email, const std::string& password) {
    if (!driver.tap(driver.findByMember("m_pSpriteBG1")) || !tapText(driver, "New account") ||
        !driver.stepUntil([&] { return runningSceneIs(driver, "CreateAccountPage"); }, "the account creation page"))
        return false;
    auto* form = dynamic_cast<CreateAccountPage*>(driver.runningScene()->getChildByTag(SceneManager::kMainLayerTag));
    if (!form) return false;
    if (!driver.typeIntoBox(form->getEditBox(CreateAccountPage::kInputBoxIndexMail), email) ||
        !driver.typeIntoBox(form->getEditBox(CreateAccountPage::kInputBoxIndexPasswd), password) ||
        !driver.typeIntoBox(form->getEditBox(CreateAccountPage::kInputBoxIndexConfirmPasswd), password) ||
        !tapText(driver, "Create"))
        return false;
    return driver.stepUntil([&] { return page->getAccountName() == email; }, "the new account") &&
           driver.stepUntil(
               [&] { return page->getParent() && driver.runningScene() == page->getParent()->getParent(); },
               "the login page after the registration");
}

bool logInOnAccountPage(UIDriver& driver, LoginPage* page, const std::string& email, const std::string& password) {
    AccountPage* account = nullptr;
    const auto opened = [&] {
        answerStartupNoticeIfUp(driver);
        return (account = dynamic_cast<AccountPage*>(page->getChildByTag(LoginPage::kAccountPageTag)));
    };
    // Under load on two cores the first tap on the account row has been lost, a few times in many
    // whole runs and never alone; the cause is not found yet. The road says what stood on the page
    // then, so that the next time shows it, and taps again, as a player would.
    bool shown = false;
    for (int tap = 0; tap < kAccountRowTaps && !shown; ++tap) {
        if (tap > 0)
            std::fprintf(stderr, "player road: %s; the account row is tapped again\n", lostTap(driver, page).c_str());
        shown = driver.tap(driver.findByMember("m_pSpriteBG1")) && driver.stepUntil(opened, "the account page");
    }
    if (!shown || !driver.typeIntoBox(account->getMailBox(), email) || !driver.typeOnWindow(password) ||
        !driver.pressKey(UIWindowKeyReturn) || !tapText(driver, "Log in"))
        return false;
    return driver.stepUntil(
        [&] { return page->getChildByTag(LoginPage::kAccountPageTag) == nullptr && page->getAccountName() == email; },
        "the login on the account page");
}

int lostAccountRowTaps() { return g_lostAccountRowTaps; }

bool tapEnter(UIDriver& driver) { return driver.tap(driver.findByMember("m_pEnterGameBtn")); }

bool awaitOpening(UIDriver& driver) {
    return driver.stepUntil([] { return currentSceneIs("openAnimationPage"); }, "the opening animation");
}

bool skipOpening(UIDriver& driver) {
    int frames = 0;
    return driver.stepUntil(
        [&] {
            if (currentSceneIs("select_hero_page")) return true;
            if (frames++ % kFramesBetweenSkipTaps == 0) driver.tapAt(kSkipButton);
            return false;
        },
        "hero selection after the opening's skip button");
}

bool confirmHero(UIDriver& driver) {
    return driver.tap(driver.findByMember("m_pConfirmBtn")) &&
           driver.stepUntil([] { return currentSceneIs("select_hero_anim"); }, "the presented hero");
}

bool leaveHeroPresentation(UIDriver& driver) {
    CCNode* hint = nullptr;
    if (!driver.stepUntil(
            [&] {
                hint = driver.findByMember("m_pTouchAnyWhere");
                return hint && hint->isVisible();
            },
            "the presented hero's touch hint"))
        return false;
    driver.tapAt(kScreenMiddle);
    return awaitHomePage(driver);
}

bool awaitHomePage(UIDriver& driver) {
    if (!driver.stepUntil([] { return currentSceneIs("homepage"); }, "the home page", kStartUpFrames) ||
        !driver.stepUntil([&] { return driver.findByMember("m_pSpriteBG") != nullptr; }, "the home page's layout"))
        return false;
    return driver.stepUntil(
               [&] {
                   const std::string& name = DataManager::getInstance()->getRoleInfo().name;
                   return !name.empty() && UIDriver::labelText(driver.findByMember("name")) == name;
               },
               "the player's name on the information bar") &&
           enterGameFromNoticePad(driver);
}

bool enterGameFromNoticePad(UIDriver& driver) {
    if (DataManager::getInstance()->getRoleInfo().level <= kNoticePadLevel ||
        !GuideManager::getInstance()->isFinished() || NoticePadModel::getInstance()->shown)
        return true;
    CCNode* enter = nullptr;
    return driver.stepUntil(
               [&] {
                   if (UIAlertView* alert = driver.visibleAlert(); alert && !alert->buttonTitles().empty())
                       driver.answerAlert(alert->buttonTitles().front());
                   enter = driver.findByMember("m_pEnterGameBtn");
                   return enter && UIDriver::isShown(enter);
               },
               "the notice pad") &&
           driver.step(kNoticePadOpeningFrames) && driver.tapOnWindow(enter) &&
           driver.stepUntil([&] { return driver.findByMember("m_pEnterGameBtn") == nullptr; },
                            "the notice pad closed") &&
           closeSevenDayGifts(driver);
}

}  // namespace testsupport
