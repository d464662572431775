#include "DemoBundle.h"

#include "AppDelegate.h"
#include "ConfigurationKey.h"
#include "FileCryptoUtility.h"
#include "Foundation/NSBundle.h"

void useDemoBundle() {
    NSBundle::setMainBundlePath(std::string(DEMO_BUNDLE_DIR));
    AppDelegate::setResourceSearchPaths();
    setConfigFileCipher(FileCryptoUtility::getInstance());
    FileCryptoUtility::getInstance()->setKey(configurationKey());
    FileCryptoUtility::getInstance()->setEnabled(true);
}
