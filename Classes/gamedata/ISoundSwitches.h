#pragma once

// The sound switches of the settings store, which local settings turn back on for a new account.
class ISoundSwitches {
public:
    virtual ~ISoundSwitches() = default;
    virtual void setEnableFx(bool enable) = 0;
    virtual void setEnableMusic(bool enable) = 0;
};
