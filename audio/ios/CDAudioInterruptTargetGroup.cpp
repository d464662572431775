#include "ios/CDAudioInterruptTargetGroup.h"

namespace audio {
namespace ios {

CDAudioInterruptTargetGroup::CDAudioInterruptTargetGroup() : children_(new engine::CCArray()) {
    children_->initWithCapacity(32);
}

CDAudioInterruptTargetGroup::~CDAudioInterruptTargetGroup() { children_->release(); }

CDAudioInterruptProtocol* CDAudioInterruptTargetGroup::member(unsigned int index) const {
    return dynamic_cast<CDAudioInterruptProtocol*>(children_->objectAtIndex(index));
}

void CDAudioInterruptTargetGroup::addAudioInterruptTarget(CDAudioInterruptProtocol* interruptibleTarget) {
    engine::CCObject* object = dynamic_cast<engine::CCObject*>(interruptibleTarget);
    if (!object) return;
    interruptibleTarget->setMute(mute_);
    interruptibleTarget->setEnabled(enabled_);
    children_->addObject(object);
}

void CDAudioInterruptTargetGroup::removeAudioInterruptTarget(CDAudioInterruptProtocol* interruptibleTarget) {
    engine::CCObject* object = dynamic_cast<engine::CCObject*>(interruptibleTarget);
    if (object) children_->removeObject(object);
}

void CDAudioInterruptTargetGroup::setMute(bool muteValue) {
    if (muteValue == mute_) return;
    mute_ = muteValue;
    for (unsigned int i = 0; i < children_->count(); ++i) member(i)->setMute(muteValue);
}

void CDAudioInterruptTargetGroup::setEnabled(bool enabledValue) {
    if (enabledValue == enabled_) return;
    enabled_ = enabledValue;
    for (unsigned int i = 0; i < children_->count(); ++i) member(i)->setEnabled(enabledValue);
}

}  // namespace ios
}  // namespace audio
