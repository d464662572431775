#include "testsupport/ProcessStateFixture.h"

#include "GameConfig.h"
#include "LoadingScene.h"
#include "SceneManager.h"
#include "ServerTime.h"

namespace testsupport {

void resetProcessState() {
    LoadingScene::resetStartupState();
    GameConfig::getInstance()->reset();
    ServerTime::purgeInstance();
    SceneManager::getInstance()->forgetNavigation();
}

}  // namespace testsupport
