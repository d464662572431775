#include "AudioManager.h"

#include "SettingDataManager.h"
#include "SimpleAudioEngine.h"
#include "tools/CCCustomUtils.h"

namespace {

const struct {
    int type;
    const char* file;
    AudioManager::Kind kind;
} kSoundTable[] = {
    {1, "sound/button.mp3", AudioManager::kEffect},
    {2, "sound/main_background.mp3", AudioManager::kMusic},
    {3, "sound/slave_back_ground.mp3", AudioManager::kMusic},
    {4, "sound/pvp_background.mp3", AudioManager::kMusic},
    {5, "sound/fight_background.mp3", AudioManager::kMusic},
    {6, "sound/fight.mp3", AudioManager::kEffect},
    {7, "sound/win.mp3", AudioManager::kEffect},
    {8, "sound/lose.mp3", AudioManager::kEffect},
    {9, "sound/task.mp3", AudioManager::kEffect},
    {10, "sound/steps.mp3", AudioManager::kEffect},
    {11, "sound/levelup.mp3", AudioManager::kMusicPause},
    {12, "sound/strengthen.mp3", AudioManager::kMusicPause},
    {13, "sound/strengthen.mp3", AudioManager::kMusicPause},
    {14, "sound/compound.mp3", AudioManager::kMusicPause},
    {15, "sound/weapon.mp3", AudioManager::kEffect},
    {16, "sound/armor.mp3", AudioManager::kEffect},
    {17, "sound/pet.mp3", AudioManager::kEffect},
    {18, "sound/book.mp3", AudioManager::kEffect},
    {19, "sound/select_hero.mp3", AudioManager::kMusic},
    {20, "sound/open_animation.mp3", AudioManager::kMusic},
    {21, "sound/reward.mp3", AudioManager::kEffect},
    {22, "sound/bt_attack.mp3", AudioManager::kEffect},
    {23, "sound/bt_attacked.mp3", AudioManager::kEffect},
    {24, "sound/bt_enemy_dead.mp3", AudioManager::kEffect},
    {25, "sound/bt_self_dead.mp3", AudioManager::kEffect},
    {26, "sound/bt_skill_positive.mp3", AudioManager::kEffect},
    {27, "sound/bt_skill_crit.mp3", AudioManager::kEffect},
    {28, "sound/bt_skill_negative.mp3", AudioManager::kEffect},
    {29, "sound/bt_skill_remove_negative.mp3", AudioManager::kEffect},
    {30, "sound/beauty_play_1.mp3", AudioManager::kEffect},
    {31, "sound/beauty_play_2.mp3", AudioManager::kEffect},
    {32, "sound/beauty_play_3.mp3", AudioManager::kEffect},
    {33, "sound/beauty_love_1.mp3", AudioManager::kEffect},
    {34, "sound/beauty_love_2.mp3", AudioManager::kEffect},
};

audio::SimpleAudioEngine* player() { return audio::SimpleAudioEngine::sharedEngine(); }

}  // namespace

// Lives until the process ends: the sound engine it plays through is ended by the app on its way
// out, not by an exit handler that would meet the run loop already gone.
AudioManager* AudioManager::getInstance() {
    static AudioManager* instance = new AudioManager();
    return instance;
}

AudioManager::AudioManager() {
    for (const auto& row : kSoundTable) m_sounds[row.type] = Sound{row.file, row.kind};
    CCCustomUtils::sharedCustomUtils()->setUIEffectDelegate(this);
    SettingDataManager::getInstance()->setBackgroundMusic(this);
}

const AudioManager::Sound* AudioManager::findSound(int type) const {
    auto found = m_sounds.find(type);
    return found == m_sounds.end() ? nullptr : &found->second;
}

void AudioManager::playMusic(int type) {
    const Sound* sound = findSound(type);
    if (!sound) return;
    SettingDataManager* settings = SettingDataManager::getInstance();
    switch (sound->kind) {
        case kMusic:
            if (!settings->isEnableMusic()) return;
            if (type == m_nCurrentBackground) {
                player()->resumeBackgroundMusic();
                return;
            }
            m_nCurrentBackground = type;
            player()->stopBackgroundMusic(false);
            player()->playBackgroundMusic(sound->file.c_str(), true);
            return;
        case kMusicPause:
            if (!settings->isEnableFx()) return;
            player()->pauseBackgroundMusic();
            player()->playEffect(sound->file.c_str(), false);
            return;
        case kEffect:
            if (settings->isEnableFx()) player()->playEffect(sound->file.c_str(), false);
            return;
    }
}

void AudioManager::pauseMusic() { player()->pauseBackgroundMusic(); }

void AudioManager::resumeMusic() {
    if (SettingDataManager::getInstance()->isEnableMusic()) player()->resumeBackgroundMusic();
}

void AudioManager::playUIEffect() { playMusic(kMusicButton); }
