// Every scene name of the registry has its page registered and opens it from the home page,
// with a screenshot of each in the build's screenshots/pages/ and the layout check's report beside
// them: no page shows text or buttons over one another, off the screen, wider than their box or
// unreadable, nor a sprite without its image. Scenes that only a player's path can fill (a battle to play, a hero
// being chosen, a card being strengthened) are reached by the tests of those paths and only checked
// here to have a page of their own. Each page is checked once more with the server's notice
// passing over it, in the report under the page's name "under a notice".
#include "ServerNoticeInfo.h"
#include "testsupport/AsyncImages.h"
#include "testsupport/ClientScenes.h"
#include "testsupport/HomePageTest.h"
#include "testsupport/LayoutCheck.h"
#include "testsupport/LayoutCheckDialogs.h"
#include "testsupport/LayoutCheckPages.h"
#include "testsupport/ServerNoticePush.h"
#include "testsupport/SettledPage.h"
#include "testsupport/TestPaths.h"

#include <string>

namespace {

const char* const kNotice = "The demo realm opens its gates: collect the gift in your mailbox!";
// Frames the notice's first words take to scroll from the banner's right end to about its middle.
const int kNoticeHalfAcross = 130;

class EverySceneEndToEndTest : public testsupport::HomePageTest {};

TEST_F(EverySceneEndToEndTest, EveryRegisteredSceneOpensAPageOfItsOwnLaidOutCleanly) {
    const std::string gallery = TestPaths::binaryDir() + "/screenshots/pages";
    std::filesystem::create_directories(gallery);
    testsupport::LayoutCheck layout(driver);
    SceneManager* scenes = SceneManager::getInstance();
    ASSERT_TRUE(driver.step(30));
    ASSERT_TRUE(driver.saveFrame(gallery + "/homepage.png")) << driver.lastError();
    for (const testsupport::LayoutFinding& finding : layout.checkRunningScene("homepage"))
        ADD_FAILURE() << finding.line();
    for (const testsupport::ClientScene& entry : testsupport::kClientScenes)
        EXPECT_TRUE(scenes->isRegistered(entry.name)) << entry.name;

    for (const testsupport::ClientScene& entry : testsupport::kClientScenes) {
        const std::string name = entry.name;
        if (testsupport::scenesOnlyOnAPlayersPath().count(name) || name == "homepage") continue;
        SCOPED_TRACE(name);
        engine::CCScene* home = driver.runningScene();
        scenes->switchScene(name.c_str(), SceneManager::kReplace, false);
        ASSERT_EQ(scene(), name) << "the page could not be made";
        ASSERT_TRUE(driver.stepUntil(
            [&] {
                engine::CCScene* running = driver.runningScene();
                return running && running != home && running->getChildByTag(SceneManager::kMainLayerTag);
            },
            "the page of " + name))
            << driver.lastError();
        ASSERT_TRUE(driver.step(30));
        // As a player who waits a moment sees it: with the pictures it asked for.
        testsupport::LayoutCheckDialogs::awaitSettled(driver);
        testsupport::SettledPage::awaitOnce(driver);
        testsupport::finishImageLoads(engine::CCDirector::sharedDirector());
        testsupport::awaitPassingOverlays(driver);
        ASSERT_TRUE(driver.step(2));
        ASSERT_TRUE(driver.saveFrame(gallery + "/" + name + ".png")) << driver.lastError();
        for (const testsupport::LayoutFinding& finding : layout.checkRunningScene(name))
            ADD_FAILURE() << finding.line();
        // The server's notice may come over any page: checked again with its banner half across.
        testsupport::pushServerNotice(kNotice);
        ASSERT_TRUE(driver.stepUntil([&] { return driver.runningScene()->getChildByTag(ServerNoticeInfo::kSceneTag); },
                                     "the notice's banner"));
        ASSERT_TRUE(driver.step(kNoticeHalfAcross));
        for (const testsupport::LayoutFinding& finding : layout.checkRunningScene(name + " under a notice"))
            ADD_FAILURE() << finding.line();
        scenes->switchScene("homepage", SceneManager::kReplace, false);
        ASSERT_TRUE(driver.stepUntil([&] { return scene() == "homepage"; }, "the home page")) << driver.lastError();
        ASSERT_TRUE(driver.step(5));
    }
    EXPECT_TRUE(layout.writeReport(gallery + "/layout-report.txt"));
}

}  // namespace
