#include "DemoBundle.h"

#include "AppDelegate.h"
#include "ConfigurationKey.h"
#include "FileCryptoUtility.h"
#include "Foundation/NSBundle.h"
#include "GameConfig.h"
#include "testsupport/TestPaths.h"

void useDemoBundle() {
    NSBundle::setMainBundlePath(TestPaths::demoBundle());
    AppDelegate::setResourceSearchPaths();
    setConfigFileCipher(FileCryptoUtility::getInstance());
    FileCryptoUtility::getInstance()->setKey(configurationKey());
    FileCryptoUtility::getInstance()->setEnabled(true);
    // The loading scene gives the cipher the configuration's key when it starts, as the app does.
    GameConfig::getInstance()->setConfigKey(configurationKey());
}
