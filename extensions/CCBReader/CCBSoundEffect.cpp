#include "CCBReader/CCBSoundEffect.h"

#include "actions/CCActionSupport.h"
#include "SimpleAudioEngine.h"

namespace engine {
namespace extension {

CCBSoundEffect* CCBSoundEffect::create(const char* file, float pitch, float pan, float gain) {
    CCBSoundEffect* ret = new CCBSoundEffect();
    ret->initWithSoundFile(file ? file : "", pitch, pan, gain);
    ret->autorelease();
    return ret;
}

bool CCBSoundEffect::initWithSoundFile(const std::string& file, float pitch, float pan, float gain) {
    mSoundFile = file;
    mPitch = pitch;
    mPan = pan;
    mGain = gain;
    return true;
}

CCObject* CCBSoundEffect::copyWithZone(CCZone* pZone) {
    CCActionCopy<CCBSoundEffect> copy(pZone);
    copy->initWithSoundFile(mSoundFile, mPitch, mPan, mGain);
    CCActionInstant::copyWithZone(copy.zone());
    return copy.object();
}

void CCBSoundEffect::update(float) { audio::SimpleAudioEngine::sharedEngine()->playEffect(mSoundFile.c_str(), false); }

}  // namespace extension
}  // namespace engine
