// User defaults: the settings file under the sandbox home as the app reads it at start-up, and
// the same bytes as the legacy "UserDefault.xml" whose values move into the settings when read.
#include <filesystem>

#include "FuzzSupport.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSUserDefaults.h"
#include "platform/ios/CCUserDefault.h"

using namespace engine;

namespace {

const char* const kKeys[] = {"last_server_id", "last_server_id2", "uuid", "email", "has_hero", "pick_card_id", "loot",
                             "copy",           "arena",           "pw"};

std::string settingsFile;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NSSetHomeDirectory(fuzzsupport::scratchDirectory());
    settingsFile = NSUserDefaults::standardUserDefaults().filePath();
    NSUserDefaults::resetStandardUserDefaults();
    std::filesystem::create_directories(std::filesystem::path(settingsFile).parent_path());
    std::filesystem::create_directories(std::filesystem::path(CCUserDefault::getXMLFilePath()).parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NSUserDefaults::resetStandardUserDefaults();
    const std::string home = fuzzsupport::scratchDirectory() + "/";
    fuzzsupport::writeInput(data, size, settingsFile.substr(home.size()));
    fuzzsupport::writeInput(data, size, CCUserDefault::getXMLFilePath().substr(home.size()));
    NSUserDefaults& defaults = NSUserDefaults::standardUserDefaults();
    CCUserDefault* legacy = CCUserDefault::sharedUserDefault();
    for (const char* key : kKeys) {
        defaults.boolForKey(key);
        defaults.integerForKey(key);
        defaults.stringForKey(key);
        legacy->getBoolForKey(key);
        legacy->getIntegerForKey(key);
        legacy->getStringForKey(key);
    }
    return 0;
}
