#include "DemoBundle.h"

#include "AppDelegate.h"
#include "ConfigurationKey.h"
#include "FileCryptoUtility.h"
#include "Foundation/NSBundle.h"
#include "testsupport/TestPaths.h"

void useDemoBundle() {
    NSBundle::setMainBundlePath(TestPaths::demoBundle());
    AppDelegate::setResourceSearchPaths();
    setConfigFileCipher(FileCryptoUtility::getInstance());
    FileCryptoUtility::getInstance()->setKey(configurationKey());
    FileCryptoUtility::getInstance()->setEnabled(true);
}
