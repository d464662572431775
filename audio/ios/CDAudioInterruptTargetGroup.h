#ifndef AUDIO_IOS_CDAUDIOINTERRUPTTARGETGROUP_H
#define AUDIO_IOS_CDAUDIOINTERRUPTTARGETGROUP_H

#include "cocoa/CCArray.h"
#include "cocoa/CCObject.h"
#include "ios/CDAudioInterruptProtocol.h"

namespace audio {
namespace ios {

// Passes mute and enable switches on to every member it retains.
class CDAudioInterruptTargetGroup : public engine::CCObject, public CDAudioInterruptProtocol {
public:
    CDAudioInterruptTargetGroup();
    virtual ~CDAudioInterruptTargetGroup();

    // The target, an engine object, starts with the group's current mute and enable values.
    void addAudioInterruptTarget(CDAudioInterruptProtocol* interruptibleTarget);
    // Removes that very object.
    void removeAudioInterruptTarget(CDAudioInterruptProtocol* interruptibleTarget);
    unsigned int count() const { return children_->count(); }

    bool mute() override { return mute_; }
    void setMute(bool muteValue) override;
    bool enabled() override { return enabled_; }
    void setEnabled(bool enabledValue) override;

private:
    CDAudioInterruptProtocol* member(unsigned int index) const;

    bool mute_ = false;
    bool enabled_ = true;
    engine::CCArray* children_;
};

}  // namespace ios
}  // namespace audio

#endif
