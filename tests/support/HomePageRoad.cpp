#include "HomePageRoad.h"

#include "DataManager.h"
#include "GameConfig.h"
#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "LoadingScene.h"
#include "SceneManager.h"
#include "UIDriver.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "base/net/NetManager.h"
#include "testsupport/DevServerFixture.h"

namespace testsupport {

namespace {

const uint32_t kDemoServer = 1;

void connectDispatcher(const std::string& frameKey) {
    MessageDispatcher* dispatcher = MessageDispatcher::getInstance();
    dispatcher->setConnection(NetManager::getInstance());
    dispatcher->setServerDirectory(GameConfig::getInstance());
    dispatcher->setFrameKey(frameKey);
    dispatcher->setConnectionObserver(LoginHandler::getInstance());
    dispatcher->init();
    NetManager::getInstance()->startSocketThread();
}

// The loading scene has read the tables and shows the login page.
bool awaitLoginPage(UIDriver& driver) {
    return driver.stepUntil(
        [&] {
            engine::CCScene* running = driver.runningScene();
            LoadingScene* scene =
                running ? dynamic_cast<LoadingScene*>(running->getChildByTag(SceneManager::kMainLayerTag)) : nullptr;
            return scene && scene->getLoginPage();
        },
        "the login page", 3000);
}

}  // namespace

bool enterHomePage(UIDriver& driver, const std::string& frameKey) {
    if (!awaitLoginPage(driver)) return false;
    connectDispatcher(frameKey);
    LoginHandler* login = LoginHandler::getInstance();
    login->requestServerList(LoginHandler::kDefaultPlatformId);
    if (!driver.stepUntil([] { return GameConfig::getInstance()->getServerCfgData(kDemoServer) != nullptr; },
                          "the server list"))
        return false;
    GameConfig::getInstance()->setDefaultServerId(kDemoServer);
    login->setLoginUrl(GameConfig::getInstance()->getServerCfgData(kDemoServer)->login_url);
    login->requestLoginToken(DevServerFixture::demoUuid(), DevServerFixture::demoPassword(),
                             LoginHandler::kDefaultPlatformId, true);
    if (!driver.stepUntil([] { return DataManager::getInstance()->getRoleInfo().loaded; }, "the demo role", 3000))
        return false;
    // The loading scene opens the home page when the task list is in.
    return driver.stepUntil([] { return SceneManager::getInstance()->getCurrentSceneName() == "homepage"; },
                            "the home page", 3000) &&
           driver.stepUntil([&] { return driver.findByMember("m_pSpriteBG") != nullptr; }, "the home page's layout");
}

bool tourHomePage(UIDriver& driver, const std::string& frameKey, const std::string& screenshots) {
    if (!enterHomePage(driver, frameKey)) return false;
    const std::string name = DataManager::getInstance()->getRoleInfo().name;
    if (!driver.stepUntil([&] { return driver.findByText(name) != nullptr; }, "the player's name on the bar"))
        return false;
    // A second for the line-up heads to slide in.
    return driver.step(30) && driver.saveFrame(screenshots + "/homepage.png");
}

}  // namespace testsupport
