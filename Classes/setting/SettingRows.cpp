#include "SettingRows.h"

#include "GameServices.h"
#include "IPlatformBridge.h"
#include "SettingConfigTable.h"

#include <string>

const std::vector<SettingCfg*>& settingRows() {
    IPlatformBridge* platform = GameServices::platform();
    const std::string bundle = platform ? platform->getBundleIdentifier() : std::string();
    return SettingConfigTable::getInstance()->getSettingCfgs(bundle, platform ? platform->getPackageSource() : 0);
}

const SettingCfg* settingRowAt(unsigned index) {
    const std::vector<SettingCfg*>& rows = settingRows();
    return index < rows.size() ? rows[index] : nullptr;
}
