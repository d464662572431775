#include "FunctionSwitch.h"

#include "DisableFuncConfig.h"
#include "Foundation/NSBundle.h"
#include "GameServices.h"
#include "IPlatformBridge.h"

#include <string>

namespace FunctionSwitch {

bool isDisabled(int systemId) {
    IPlatformBridge* platform = GameServices::platform();
    const NSPropertyList* version = NSBundle::mainBundle().objectForInfoDictionaryKey("CFBundleVersion");
    return DisableFuncConfig::getInstance()->isFunctionDisabled(systemId, platform ? platform->getPlatformKind() : 1,
                                                                version ? version->stringValue() : std::string());
}

}  // namespace FunctionSwitch
