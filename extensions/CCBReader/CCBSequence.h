#ifndef EXTENSIONS_CCBREADER_CCBSEQUENCE_H
#define EXTENSIONS_CCBREADER_CCBSEQUENCE_H

#include <string>

#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

class CCBSequenceProperty;

// A named timeline of a document.
class CCBSequence : public CCObject {
public:
    CCBSequence();
    ~CCBSequence() override;
    CCBSequence(const CCBSequence&) = delete;
    CCBSequence& operator=(const CCBSequence&) = delete;

    float getDuration() const { return mDuration; }
    void setDuration(float fDuration) { mDuration = fDuration; }
    const char* getName() const { return mName.c_str(); }
    void setName(const char* pName) { mName = pName ? pName : ""; }
    int getSequenceId() const { return mSequenceId; }
    void setSequenceId(int nSequenceId) { mSequenceId = nSequenceId; }
    int getChainedSequenceId() const { return mChainedSequenceId; }
    void setChainedSequenceId(int nChainedSequenceId) { mChainedSequenceId = nChainedSequenceId; }
    CCBSequenceProperty* getCallbackChannel() { return mCallbackChannel; }
    void setCallbackChannel(CCBSequenceProperty* pCallbackChannel);
    CCBSequenceProperty* getSoundChannel() { return mSoundChannel; }
    void setSoundChannel(CCBSequenceProperty* pSoundChannel);

private:
    float mDuration;
    std::string mName;
    int mSequenceId;
    int mChainedSequenceId;
    CCBSequenceProperty* mCallbackChannel;
    CCBSequenceProperty* mSoundChannel;
};

}  // namespace extension
}  // namespace engine

#endif
