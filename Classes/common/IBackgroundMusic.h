#pragma once

// The background music the settings store starts and pauses when the player turns the music
// switch on and off.
class IBackgroundMusic {
public:
    virtual ~IBackgroundMusic() = default;
    virtual void playMusic(int type) = 0;
    virtual void pauseMusic() = 0;
};
