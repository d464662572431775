#pragma once

#include <map>
#include <string>

#include "IBackgroundMusic.h"
#include "MusicType.h"
#include "tools/CCCustomUIEffectDelegate.h"

// Plays every sound of the game by its type under the player's music and effect switches:
// background music loops one track at a time, effects play once.
class AudioManager : public CCCustomUIEffectDelegate, public IBackgroundMusic {
public:
    enum Kind { kMusic, kMusicPause, kEffect };
    struct Sound {
        std::string file;
        Kind kind;
    };

    // Created on first use; it then plays the background music the music switch turns on and off.
    static AudioManager* getInstance();

    // Types without a row are ignored.
    void playMusic(int type) override;
    void pauseMusic() override;
    // Only while the music switch is on.
    void resumeMusic();
    // The button sound of every clicked menu item.
    void playUIEffect() override;

    int getCurrentBackgroundType() const { return m_nCurrentBackground; }
    // The row of a type; null for a type without one.
    const Sound* findSound(int type) const;

private:
    AudioManager();

    int m_nCurrentBackground = kMusicNone;
    std::map<int, Sound> m_sounds;
};
