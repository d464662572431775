#ifndef AUDIO_IOS_CDAUDIOINTERRUPTPROTOCOL_H
#define AUDIO_IOS_CDAUDIOINTERRUPTPROTOCOL_H

namespace audio {
namespace ios {

// Something that can be muted and switched off as a whole.
class CDAudioInterruptProtocol {
public:
    virtual bool mute() = 0;
    virtual void setMute(bool muteValue) = 0;
    virtual bool enabled() = 0;
    virtual void setEnabled(bool enabledValue) = 0;

protected:
    ~CDAudioInterruptProtocol() {}
};

// Something that plays, pauses, stops and rewinds; the results tell whether it worked.
class CDAudioTransportProtocol {
public:
    virtual bool play() = 0;
    virtual bool pause() = 0;
    virtual bool stop() = 0;
    virtual bool rewind() = 0;

protected:
    ~CDAudioTransportProtocol() {}
};

}  // namespace ios
}  // namespace audio

#endif
