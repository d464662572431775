#include "testsupport/ProcessStateFixture.h"

#include "GameConfig.h"
#include "LoadingScene.h"
#include "MessageDispatcher.h"
#include "base/net/NetManager.h"
#include "SceneManager.h"
#include "ServerTime.h"

namespace testsupport {

void resetProcessState() {
    LoadingScene::resetStartupState();
    GameConfig::getInstance()->reset();
    ServerTime::purgeInstance();
    SceneManager::getInstance()->forgetNavigation();
}

void closeGameConnection() { NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId()); }

}  // namespace testsupport
