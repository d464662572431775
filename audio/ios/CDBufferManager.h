#ifndef AUDIO_IOS_CDBUFFERMANAGER_H
#define AUDIO_IOS_CDBUFFERMANAGER_H

#include <map>
#include <string>
#include <vector>

#include "cocoa/CCObject.h"

namespace audio {
namespace ios {

class CDSoundEngine;

// Gives each effect file one buffer id of the sound engine, reusing freed ids most recent first.
class CDBufferManager : public engine::CCObject {
public:
    // The engine is not retained.
    explicit CDBufferManager(CDSoundEngine* soundEngine);

    // The file's id; without one, create loads it into a new id. -1 when there is none or the
    // load failed.
    int bufferForFile(const std::string& filePath, bool create);
    void releaseBufferForFile(const std::string& filePath);

private:
    std::map<std::string, int> loadedBuffers_;
    std::vector<int> freedBuffers_;
    CDSoundEngine* soundEngine_;
    int nextBufferId_ = 0;
};

}  // namespace ios
}  // namespace audio

#endif
