#include "CCBReader/CCBSequence.h"

#include "CCBReader/CCBSequenceProperty.h"

namespace engine {
namespace extension {

namespace {

void assign(CCBSequenceProperty*& field, CCBSequenceProperty* value) {
    CC_SAFE_RETAIN(value);
    CC_SAFE_RELEASE(field);
    field = value;
}

}  // namespace

CCBSequence::CCBSequence()
    : mDuration(0), mSequenceId(0), mChainedSequenceId(0), mCallbackChannel(nullptr), mSoundChannel(nullptr) {}

CCBSequence::~CCBSequence() {
    CC_SAFE_RELEASE(mCallbackChannel);
    CC_SAFE_RELEASE(mSoundChannel);
}

void CCBSequence::setCallbackChannel(CCBSequenceProperty* pCallbackChannel) {
    assign(mCallbackChannel, pCallbackChannel);
}

void CCBSequence::setSoundChannel(CCBSequenceProperty* pSoundChannel) { assign(mSoundChannel, pSoundChannel); }

}  // namespace extension
}  // namespace engine
