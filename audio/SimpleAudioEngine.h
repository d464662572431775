#ifndef AUDIO_SIMPLEAUDIOENGINE_H
#define AUDIO_SIMPLEAUDIOENGINE_H

#include "support/TypeInfo.h"

namespace audio {

using engine::TypeInfo;

// The game's way to play one background-music track and any number of short effects. Names are
// resource names, turned into full paths by the file utilities. Main thread only.
class SimpleAudioEngine final : public TypeInfo {
public:
    static SimpleAudioEngine* sharedEngine();
    // Deletes the facade, then tears the sound system down.
    static void end();

    void playBackgroundMusic(const char* pszFilePath, bool bLoop);
    // The flag changes nothing.
    void stopBackgroundMusic(bool bReleaseData);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // The id of the sound that plays, or 0xFEEDBAB when nothing did.
    unsigned int playEffect(const char* pszFilePath, bool bLoop);

    virtual unsigned int getClassTypeInfo();

private:
    SimpleAudioEngine() {}
    ~SimpleAudioEngine() {}
};

}  // namespace audio

#endif
