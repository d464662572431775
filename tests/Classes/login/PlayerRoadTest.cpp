// The whole road of a new player through the client's screens, started in-process against the
// demo world with a fresh home directory: the loading scene's start-up, the start-up notice, the
// login page, a publisher account registered on the account pages, the opening, hero selection and
// naming, the role's creation and the home page, where the new-player guide takes over.
#include <gtest/gtest.h>

#include "ClientStartTest.h"

#include "DataManager.h"
#include "LoadingScene.h"
#include "LoginHandler.h"
#include "LoginPage.h"
#include "MessageDispatcher.h"
#include "OpenAnimationBubblePage.h"
#include "PlatformHandlerVantro.h"
#include "SceneManager.h"
#include "ServerNoticeInfo.h"
#include "SimpleAudioEngine.h"
#include "UIKit/UIAlertView.h"
#include "base/net/NetManager.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/DevServerFixture.h"
#include "testsupport/HeroSelectionSteps.h"
#include "testsupport/PlayerRoad.h"
#include "testsupport/TempDirectory.h"
#include "testsupport/UIDriver.h"

#include <filesystem>
#include <mutex>

namespace {

using testsupport::UIDriver;

const char kEmail[] = "newcomer@cardgame.local";
const char kPassword[] = "secret-pw";
const int kZhaoYun = 128;    // the first of the three heroes
const int kNewRole = 11004;  // the role id the world gives a new account: the next no account holds

// The opening's bubble page among the running scene's nodes, or null.
OpenAnimationBubblePage* bubblePage(engine::CCNode* node) {
    if (auto* page = dynamic_cast<OpenAnimationBubblePage*>(node)) return page;
    engine::CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i)
        if (OpenAnimationBubblePage* page = bubblePage(static_cast<engine::CCNode*>(children->objectAtIndex(i))))
            return page;
    return nullptr;
}

class PlayerRoadTest : public logintest::ClientStartTest {
protected:
    const devserver::Frame* sent(uint32_t command) {
        m_frames = world.server().game().received();
        for (const devserver::Frame& frame : m_frames)
            if (frame.command == command) return &frame;
        return nullptr;
    }
    std::string member(const char* name) { return UIDriver::labelText(driver.findByMember(name)); }
    int hits(const char* path) { return world.server().web().hits(path); }

    std::vector<devserver::Frame> m_frames;
};

TEST_F(PlayerRoadTest, ANewPlayerRegistersCreatesAHeroAndReachesTheHomePage) {
    // The loading scene: the start-up steps on the web endpoints, then the tables with their
    // percentage.
    ASSERT_TRUE(testsupport::awaitLoadingTables(driver)) << driver.lastError();
    LoadingScene* loading =
        dynamic_cast<LoadingScene*>(driver.runningScene()->getChildByTag(SceneManager::kMainLayerTag));
    ASSERT_NE(loading, nullptr);
    auto* percent = dynamic_cast<engine::CCLabelTTF*>(
        loading->getChildByTag(LoadingScene::kProgressTag)->getChildByTag(LoadingScene::kPercentTag));
    ASSERT_NE(percent, nullptr);
    EXPECT_EQ(percent->getString(), std::to_string(loading->getShownPercent()) + "%");
    EXPECT_EQ(hits("/api/get_serverlist.php"), 1);
    EXPECT_EQ(hits("/platform_data/versions/index.php"), 1);
    EXPECT_EQ(hits("/platform_data/check_update/index.php"), 1);
    EXPECT_EQ(hits("/interface/checkgameversion") + hits("/3975/interface/checkgameversion"), 1);
    ASSERT_TRUE(driver.saveFrame(screenshot("road_loadingscene.png"))) << driver.lastError();

    // The start-up notice: the world's text in an alert that waits for the player.
    ASSERT_TRUE(driver.stepUntil([&] { return driver.visibleAlert() != nullptr; }, "the start-up notice"))
        << driver.lastError();
    EXPECT_EQ(driver.visibleAlert()->title(), world.world().settings()["startup_notice"]["title"].asString());
    EXPECT_EQ(driver.visibleAlert()->message(), world.world().settings()["startup_notice"]["content"].asString());

    // The login page, then an account of the player's own on the account pages.
    LoginPage* page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    EXPECT_EQ(driver.visibleAlert(), nullptr);
    EXPECT_EQ(member("m_pLabelAccount"), "Tap to log in");
    EXPECT_EQ(member("m_pLabelServer"), "Demo Realm");
    ASSERT_TRUE(testsupport::registerAccount(driver, page, kEmail, kPassword)) << driver.lastError();
    EXPECT_EQ(member("m_pLabelAccount"), kEmail);
    const devserver::WorldAccount* account = world.world().findAccountByEmail(kEmail);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(account->password, kPassword);
    // Saved on the device: the next start logs in with it (LoginRoadTest's saved-account road).
    EXPECT_EQ(PlatformHandlerVantro::getSavedEmail(), kEmail);
    EXPECT_EQ(PlatformHandlerVantro::getSavedUuid(), account->uuid);
    EXPECT_EQ(PlatformHandlerVantro::getSavedPassword(), kPassword);

    // Enter: the account service's login, the token, the game server; the account has no role, so
    // the opening plays.
    ASSERT_TRUE(testsupport::tapEnter(driver)) << driver.lastError();
    ASSERT_TRUE(testsupport::awaitOpening(driver)) << driver.lastError();
    EXPECT_EQ(hits("/platform/login"), 1);
    EXPECT_EQ(hits("/web/login.php"), 1);
    ASSERT_NE(sent(brel::ID_C2S_Login), nullptr);
    EXPECT_EQ(sent(brel::ID_C2S_Select), nullptr);
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(driver.saveFrame(screenshot("road_openAnimationPage.png"))) << driver.lastError();
    // The opening plays on by itself to its bubble page; a second and a half of its talk.
    ASSERT_TRUE(driver.stepUntil(
        [&] {
            OpenAnimationBubblePage* bubbles = bubblePage(driver.runningScene());
            return bubbles && bubbles->isRunning();
        },
        "the opening's bubble page", 6000))
        << driver.lastError();
    ASSERT_TRUE(driver.step(45));
    ASSERT_TRUE(driver.saveFrame(screenshot("road_openAnimationBubblePage.png"))) << driver.lastError();

    // Skipped: hero selection, the third hero picked and a name of three characters typed.
    ASSERT_TRUE(testsupport::skipOpening(driver)) << driver.lastError();
    const std::string name = "\xe8\xb5\xb5\xe5\xad\x90\xe9\xbe\x99";  // three characters, nine bytes
    ASSERT_TRUE(testsupport::pickHeroAndName(driver, 3, name)) << driver.lastError();
    ASSERT_TRUE(driver.saveFrame(screenshot("road_select_hero_page.png"))) << driver.lastError();
    testsupport::LayoutCheck layout(driver);
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("select_hero_page"))
        ADD_FAILURE() << finding.line();
    EXPECT_EQ(sent(brel::ID_C2S_Create), nullptr);

    // Confirmed: the role is created with the name and the hero, and the initial burst starts while
    // the picked hero is presented.
    ASSERT_TRUE(testsupport::confirmHero(driver)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([&] { return sent(brel::ID_C2S_Create) != nullptr; }, "the role creation request"))
        << driver.lastError();
    brel::C2S_Create request;
    ASSERT_TRUE(request.ParseFromString(sent(brel::ID_C2S_Create)->body));
    EXPECT_EQ(request.role_name(), name);
    EXPECT_EQ(request.pick_card_info_id(), uint32_t(kZhaoYun));
    ASSERT_TRUE(driver.stepUntil([&] { return sent(brel::ID_C2S_Flush) != nullptr; }, "the initial burst"))
        << driver.lastError();
    EXPECT_NE(driver.findByText("Zhao Yun"), nullptr) << driver.lastError();
    EXPECT_EQ(LoginHandler::getInstance()->getSelectedRoleId(), kNewRole);
    // Once the card has grown to its size and the stars have come.
    ASSERT_TRUE(driver.step(90));
    ASSERT_TRUE(driver.saveFrame(screenshot("road_select_hero_anim.png"))) << driver.lastError();
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("select_hero_anim"))
        ADD_FAILURE() << finding.line();
    // The server's notices pass along a band across the top of every page, over whatever stands
    // there: the card stands below it (the band ran across the card's top).
    engine::CCNode* card = driver.findByMember("m_pAvatarBg");
    ASSERT_NE(card, nullptr) << driver.lastError();
    const float cardTop = card->convertToWorldSpace(engine::CCPoint(0, card->getContentSize().height)).y;
    const float bandBottom = driver.runningScene()->getContentSize().height * 4 / 5 -
                             ServerNoticeInfo::getInstance()->getContentSize().height / 2;
    EXPECT_LE(cardTop, bandBottom);

    // A tap takes the hero away: the home page with the new role's name and level on its bar.
    ASSERT_TRUE(testsupport::leaveHeroPresentation(driver)) << driver.lastError();
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    EXPECT_EQ(role.name, name);
    EXPECT_GT(role.level, 0);
    EXPECT_EQ(member("name"), name);
    EXPECT_EQ(member("lv"), std::to_string(role.level));
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(driver.saveFrame(screenshot("road_homepage.png"))) << driver.lastError();
    EXPECT_EQ(hits("/platform/register"), 1);
}

// The guide leads the new player from the home page's welcome to the line-up and ends there: the
// pointer lets only the line-up button take a click, the line-up page goes on with the guide, and the
// last step tells the server the guide is done, so the next login shows none.
TEST_F(PlayerRoadTest, TheGuideLeadsANewPlayerToTheLineupAndEnds) {
    LoginPage* page = testsupport::awaitLoginPage(driver);
    ASSERT_NE(page, nullptr) << driver.lastError();
    ASSERT_TRUE(testsupport::registerAccount(driver, page, kEmail, kPassword)) << driver.lastError();
    ASSERT_TRUE(testsupport::tapEnter(driver) && testsupport::awaitOpening(driver) && testsupport::skipOpening(driver))
        << driver.lastError();
    ASSERT_TRUE(testsupport::pickHeroAndName(driver, 1, "Rowan") && testsupport::confirmHero(driver) &&
                testsupport::leaveHeroPresentation(driver))
        << driver.lastError();

    const auto shown = [&](const std::string& text) {
        engine::CCNode* node = driver.findByText(text);
        return node && UIDriver::isShown(node);
    };
    // Each speech of the guide slides in, then a click anywhere takes it away.
    const auto hearSpeech = [&](const std::string& speech) {
        ASSERT_TRUE(driver.stepUntil([&] { return shown(speech); }, speech)) << driver.lastError();
        ASSERT_TRUE(driver.step(60));  // the speech slides in
        ASSERT_TRUE(driver.tapOnWindowAt(engine::CCPoint(320, 480))) << driver.lastError();
        ASSERT_TRUE(driver.stepUntil([&] { return driver.findByText(speech) == nullptr; }, "the speech taken away"))
            << driver.lastError();
    };
    ASSERT_NO_FATAL_FAILURE(hearSpeech("Welcome to the realm, knight! Tap to go on."));

    // The pointer stands over the line-up button, the one control that takes a click.
    ASSERT_TRUE(driver.stepUntil([&] { return shown("Tap here"); }, "the pointer")) << driver.lastError();
    engine::CCNode* lineup = driver.findByMember("m_pLineupBtn");
    ASSERT_NE(lineup, nullptr);
    const engine::CCRect button = driver.pixelRectOnWindow(lineup);
    const engine::CCRect pointer = driver.pixelRectOnWindow(driver.findByText("Tap here"));
    const float pointerMiddle = pointer.origin.x + pointer.size.width / 2;
    EXPECT_TRUE(pointerMiddle > button.getMinX() && pointerMiddle < button.getMaxX())
        << "the pointer's text at x " << pointerMiddle << ", the button from " << button.getMinX() << " to "
        << button.getMaxX();
    EXPECT_LT(pointer.getMaxY(), button.getMinY() + 1) << "the pointer's text stands above the button";
    ASSERT_TRUE(driver.tapOnWindow(lineup)) << driver.lastError();
    ASSERT_TRUE(driver.stepUntil([] { return testsupport::currentSceneIs("lineuppage"); }, "the line-up page"))
        << driver.lastError();

    ASSERT_NO_FATAL_FAILURE(hearSpeech("Your knights wait in the line-up."));
    ASSERT_NO_FATAL_FAILURE(hearSpeech("The realm is yours now, knight. Good luck!"));
    const auto storedGuide = [&] {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        return world.world().state<brel::S2C_GetRole>().role().guide_info_id();
    };
    ASSERT_TRUE(driver.stepUntil([&] { return storedGuide() == 61u; }, "the guide's end told to the server"))
        << driver.lastError() << ": the server holds guide step " << storedGuide();
    EXPECT_EQ(driver.findByText("Tap here"), nullptr);
}

}  // namespace
