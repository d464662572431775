#include "SettingDataManager.h"

#include "IBackgroundMusic.h"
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
    if (!m_music) return;
    if (enable)
        m_music->playMusic(kMusicMainBackground);
    else
        m_music->pauseMusic();
}

void SettingDataManager::setBackgroundMusic(IBackgroundMusic* music) { m_music = music; }
