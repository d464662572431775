#pragma once

#include "ISoundSwitches.h"

// The player's music and sound-effect switches, kept in the user defaults ("isEnableMusic",
// "isEnableFx"; both on until the player turns them off).
class SettingDataManager : public ISoundSwitches {
public:
    static SettingDataManager* getInstance();

    bool isEnableMusic() const;
    bool isEnableFx() const;
    void setEnableFx(bool enable) override;
    // Stops the background music when turned off and resumes it when turned on.
    void setEnableMusic(bool enable) override;
};
