#include "SettingDataManager.h"

#include "AudioManager.h"
#include "MusicType.h"
#include "platform/ios/CCUserDefault.h"

using engine::CCUserDefault;

namespace {
const char kMusicKey[] = "isEnableMusic";
const char kFxKey[] = "isEnableFx";
const char kBindBBSKey[] = "isBindBBS";
}  // namespace

SettingDataManager* SettingDataManager::getInstance() {
    static SettingDataManager instance;
    return &instance;
}

bool SettingDataManager::isEnableMusic() const {
    return CCUserDefault::sharedUserDefault()->getBoolForKey(kMusicKey, true);
}

bool SettingDataManager::isEnableFx() const { return CCUserDefault::sharedUserDefault()->getBoolForKey(kFxKey, true); }

bool SettingDataManager::isBindBBS() const {
    return CCUserDefault::sharedUserDefault()->getBoolForKey(kBindBBSKey, false);
}

void SettingDataManager::setEnableFx(bool enable) {
    CCUserDefault::sharedUserDefault()->setBoolForKey(kFxKey, enable);
    CCUserDefault::sharedUserDefault()->flush();
}

void SettingDataManager::setEnableMusic(bool enable) {
    CCUserDefault::sharedUserDefault()->setBoolForKey(kMusicKey, enable);
    CCUserDefault::sharedUserDefault()->flush();
    if (enable)
        AudioManager::getInstance()->playMusic(kMusicMainBackground);
    else
        AudioManager::getInstance()->pauseMusic();
}
