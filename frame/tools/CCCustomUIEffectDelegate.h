#pragma once

// Plays the sound of a pressed button; the game's audio manager is the one implementation.
class CCCustomUIEffectDelegate {
public:
    virtual ~CCCustomUIEffectDelegate() {}
    virtual void playUIEffect() = 0;
};
