#ifndef EXTENSIONS_CCBREADER_CCBSOUNDEFFECT_H
#define EXTENSIONS_CCBREADER_CCBSOUNDEFFECT_H

#include <string>

#include "actions/CCActionInstant.h"

namespace engine {
namespace extension {

// Plays a sound effect once when it runs; pitch, pan and gain are kept, the engine's defaults play.
class CCBSoundEffect : public CCActionInstant {
public:
    static CCBSoundEffect* create(const char* file, float pitch, float pan, float gain);
    bool initWithSoundFile(const std::string& file, float pitch, float pan, float gain);

    CCObject* copyWithZone(CCZone* pZone) override;
    void update(float time) override;

    const std::string& getSoundFile() const { return mSoundFile; }
    float getPitch() const { return mPitch; }
    float getPan() const { return mPan; }
    float getGain() const { return mGain; }

private:
    std::string mSoundFile;
    float mPitch = 0;
    float mPan = 0;
    float mGain = 0;
};

}  // namespace extension
}  // namespace engine

#endif
