#include "DemoBundle.h"

#include "AppDelegate.h"
#include "ConfigurationKey.h"
#include "FileCryptoUtility.h"
#include "Foundation/NSBundle.h"

void useDemoBundle() {
    NSBundle::setMainBundlePath(std::string(TEST_BINARY_DIR) + "/bundle");
    AppDelegate::setResourceSearchPaths();
    setConfigFileCipher(FileCryptoUtility::getInstance());
    FileCryptoUtility::getInstance()->setKey(configurationKey());
    FileCryptoUtility::getInstance()->setEnabled(true);
}
