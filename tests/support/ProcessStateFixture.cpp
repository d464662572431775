#include "testsupport/ProcessStateFixture.h"

#include "GameConfig.h"
#include "LoadingScene.h"
#include "MessageDispatcher.h"
#include "Foundation/NSRunLoop.h"
#include "Foundation/NSUserDefaults.h"
#include "base/net/NetManager.h"
#include "platform/ios/CCUserDefault.h"
#include "SceneManager.h"
#include "ServerTime.h"

namespace testsupport {

void resetProcessState() {
    // Settings a test read or wrote without a client are bound to whichever home was there then.
    NSUserDefaults::resetStandardUserDefaults();
    engine::CCUserDefault::purgeSharedUserDefault();
    LoadingScene::resetStartupState();
    GameConfig::getInstance()->reset();
    ServerTime::purgeInstance();
    SceneManager::getInstance()->forgetNavigation();
    // An earlier client may have quit.
    NSRunLoop::mainRunLoop().forgetStop();
}

void closeGameConnection() { NetManager::getInstance()->close(MessageDispatcher::getInstance()->currentServerId()); }

}  // namespace testsupport
