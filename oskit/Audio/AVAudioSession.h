#pragma once

#include <mutex>
#include <string>
#include <vector>

extern const char* const AVAudioSessionCategoryAmbient;
extern const char* const AVAudioSessionCategorySoloAmbient;
extern const char* const AVAudioSessionCategoryPlayback;
extern const char* const AVAudioSessionCategoryPlayAndRecord;

// Told when another application (a call, an alarm) takes the audio hardware and gives it back.
class AVAudioSessionDelegate {
public:
    virtual ~AVAudioSessionDelegate() = default;
    virtual void beginInterruption() {}
    virtual void endInterruption() {}
};

// Something that plays through the session and is paused by an interruption.
class AVAudioSessionClient {
public:
    virtual ~AVAudioSessionClient() = default;
    virtual void sessionInterruptionBegan() = 0;
    virtual void sessionInterruptionEnded() = 0;
};

// The application's audio session: its category, its activation and its interruptions.
// There is no other application here, so what the system would report is set by the hooks.
class AVAudioSession {
public:
    static AVAudioSession& sharedInstance();

    void setDelegate(AVAudioSessionDelegate* delegate) { delegate_ = delegate; }
    AVAudioSessionDelegate* delegate() const { return delegate_; }

    bool setCategory(const std::string& category, std::string* error);
    const std::string& category() const { return category_; }
    bool setActive(bool active, std::string* error);
    bool isActive() const { return active_; }

    bool otherAudioIsPlaying() const { return otherAudioIsPlaying_; }
    // The current output route; empty when there is none (the ringer switch set to silent).
    const std::string& audioRoute() const { return audioRoute_; }
    bool isInterrupted() const { return interrupted_; }

    void addClient(AVAudioSessionClient* client);
    void removeClient(AVAudioSessionClient* client);

    // Hooks: what the system would report or do.
    void setOtherAudioIsPlaying(bool playing) { otherAudioIsPlaying_ = playing; }
    void setAudioRoute(const std::string& route) { audioRoute_ = route; }
    // The next count activations fail.
    void failNextActivations(int count) { failingActivations_ = count; }
    // Clients are paused first, then the delegate is told; at the end the delegate is told
    // first, then the clients.
    void beginInterruption();
    void endInterruption();
    // Back to the state at start: no delegate, no category, inactive, no other audio.
    void reset();

private:
    AVAudioSession() = default;
    std::vector<AVAudioSessionClient*> clientsSnapshot();

    AVAudioSessionDelegate* delegate_ = nullptr;
    std::string category_;
    bool active_ = false;
    bool otherAudioIsPlaying_ = false;
    std::string audioRoute_ = "Speaker";
    bool interrupted_ = false;
    int failingActivations_ = 0;
    std::mutex clientsMutex_;
    std::vector<AVAudioSessionClient*> clients_;
};
