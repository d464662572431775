#pragma once

#include "ISoundSwitches.h"

class IBackgroundMusic;

// The player's music and sound-effect switches and the forum-binding flag, kept in the user
// defaults ("isEnableMusic", "isEnableFx": on until the player turns them off; "isBindBBS": off,
// and written by nothing).
class SettingDataManager : public ISoundSwitches {
public:
    static SettingDataManager* getInstance();

    bool isEnableMusic() const;
    bool isEnableFx() const;
    bool isBindBBS() const;
    void setEnableFx(bool enable) override;
    // Pauses the background music when turned off and plays the main background track when on.
    void setEnableMusic(bool enable) override;
    // The audio manager, which hands itself over when it is created.
    void setBackgroundMusic(IBackgroundMusic* music);

private:
    IBackgroundMusic* m_music = nullptr;
};
