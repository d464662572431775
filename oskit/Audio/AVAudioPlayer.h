#pragma once

#include "Audio/AVAudioSession.h"
#include "Foundation/NSRunLoop.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class AVAudioPlayer;

// Told, on the main thread, when a player has played to its end, and about interruptions.
class AVAudioPlayerDelegate {
public:
    virtual ~AVAudioPlayerDelegate() = default;
    virtual void audioPlayerDidFinishPlaying(AVAudioPlayer* player, bool successfully) = 0;
    virtual void audioPlayerBeginInterruption(AVAudioPlayer* player) = 0;
    virtual void audioPlayerEndInterruption(AVAudioPlayer* player) = 0;
};

// Plays one sound file: a thread of its own decodes it and streams it into an OpenAL source on
// the players' own output, so it never touches the OpenAL context the application made current.
// An interruption of the audio session pauses it. The end of playing reaches the delegate through
// the main run loop.
class AVAudioPlayer : public AVAudioSessionClient, private NSRunLoopSource {
public:
    // Null, with a reason in error, when the file cannot be decoded or there is no audio output.
    static std::unique_ptr<AVAudioPlayer> playerWithContentsOfURL(const std::string& path, std::string* error);
    ~AVAudioPlayer() override;
    AVAudioPlayer(const AVAudioPlayer&) = delete;
    AVAudioPlayer& operator=(const AVAudioPlayer&) = delete;

    void setDelegate(AVAudioPlayerDelegate* delegate) { delegate_ = delegate; }
    bool prepareToPlay();
    // False during an interruption of the audio session.
    bool play();
    void pause();
    // Like pause: the position stays where it is.
    void stop();
    bool isPlaying() const;

    double duration() const;
    double currentTime() const;
    void setCurrentTime(double seconds);
    float volume() const;
    void setVolume(float volume);
    // -1 repeats forever; n plays n more times after the first.
    int numberOfLoops() const;
    void setNumberOfLoops(int loops);

    // Hands an end of playing that the streaming thread saw to the delegate; the main run loop
    // does this by itself while the player is playing.
    void deliverFinish();

    void sessionInterruptionBegan() override;
    void sessionInterruptionEnded() override;

private:
    friend class AVAudioPlayerStreams;

    AVAudioPlayer(SNDFILE* file, const SF_INFO& info, ALCcontext* output);

    double fireDate() const override { return nextDelivery_; }
    void fire(NSRunLoop& runLoop) override;
    void watchFromMainRunLoop();

    void stream();
    void endStream();
    void applySeek();
    void refill();
    void queueNextBuffer(ALuint buffer);
    void finish();
    void clearQueue();

    SNDFILE* file_;
    SF_INFO info_;
    ALCcontext* output_;
    AVAudioPlayerDelegate* delegate_ = nullptr;
    double nextDelivery_ = 0.0;
    bool interruptedWhilePlaying_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool quit_ = false;
    bool playing_ = false;
    bool finishedPending_ = false;
    bool eof_ = false;
    float volume_ = 1.0f;
    int numberOfLoops_ = 0;
    int loopsLeft_ = 0;
    int64_t seekFrame_ = -1;
    int64_t decodeFrame_ = 0;
    int64_t position_ = 0;
    ALuint source_ = 0;
    std::vector<ALuint> freeBuffers_;
    std::deque<int64_t> queuedStarts_;
    std::vector<short> pcm_;
    std::thread thread_;
};
