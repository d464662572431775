#include "Audio/AVAudioPlayer.h"

#include "Audio/OpenALDevice.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace {

const int kBufferCount = 4;
const int kFramesPerBuffer = 4096;
const double kDeliveryInterval = 0.05;

typedef ALCboolean(ALC_APIENTRY* SetThreadContextFunction)(ALCcontext* context);

SetThreadContextFunction setThreadContextFunction() {
    static const SetThreadContextFunction function =
        alcIsExtensionPresent(nullptr, "ALC_EXT_thread_local_context")
            ? reinterpret_cast<SetThreadContextFunction>(alcGetProcAddress(nullptr, "alcSetThreadContext"))
            : nullptr;
    return function;
}

// The context the players play in: the output device's one context, there while any player (or
// the sound engine) holds it; each player's stream thread makes it its own.
ALCcontext* acquirePlayerContext() {
    return setThreadContextFunction() ? OpenALDevice::shared().acquireContext() : nullptr;
}

void setError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

// The players alive. At the program's exit their streams end before the sound library's own
// clean-up, which runs last and takes away the locks a stream still calling it would need: a player
// a singleton keeps playing to the end must not stop the program on the library's assertion.
class AVAudioPlayerStreams {
public:
    static AVAudioPlayerStreams& shared() {
        static AVAudioPlayerStreams* streams = new AVAudioPlayerStreams;
        return *streams;
    }

    void add(AVAudioPlayer* player) {
        std::lock_guard<std::mutex> lock(mutex_);
        // An exit handler registered after the library's clean-up was, so it runs before it.
        if (!handlerRegistered_) std::atexit([] { shared().endAll(); });
        handlerRegistered_ = true;
        players_.push_back(player);
    }

    void remove(AVAudioPlayer* player) {
        std::lock_guard<std::mutex> lock(mutex_);
        players_.erase(std::remove(players_.begin(), players_.end(), player), players_.end());
    }

private:
    void endAll() {
        std::lock_guard<std::mutex> lock(mutex_);
        for (AVAudioPlayer* player : players_) player->endStream();
    }

    std::mutex mutex_;
    std::vector<AVAudioPlayer*> players_;
    bool handlerRegistered_ = false;
};

std::unique_ptr<AVAudioPlayer> AVAudioPlayer::playerWithContentsOfURL(const std::string& path, std::string* error) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        setError(error, "cannot decode " + path);
        return nullptr;
    }
    if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
        sf_close(file);
        setError(error, "unsupported channel layout in " + path);
        return nullptr;
    }
    ALCcontext* output = acquirePlayerContext();
    if (!output) {
        sf_close(file);
        setError(error, "no audio output");
        return nullptr;
    }
    return std::unique_ptr<AVAudioPlayer>(new AVAudioPlayer(file, info, output));
}

AVAudioPlayer::AVAudioPlayer(SNDFILE* file, const SF_INFO& info, ALCcontext* output)
    : file_(file),
      info_(info),
      output_(output),
      pcm_(static_cast<size_t>(kFramesPerBuffer) * static_cast<size_t>(info.channels)) {
    AVAudioSession::sharedInstance().addClient(this);
    thread_ = std::thread(&AVAudioPlayer::stream, this);
    AVAudioPlayerStreams::shared().add(this);
}

AVAudioPlayer::~AVAudioPlayer() {
    NSRunLoop::mainRunLoop().removeSource(this);
    AVAudioSession::sharedInstance().removeClient(this);
    AVAudioPlayerStreams::shared().remove(this);
    endStream();
    sf_close(file_);
    OpenALDevice::shared().releaseContext();
}

// A player whose stream has ended plays no more.
void AVAudioPlayer::endStream() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
        playing_ = false;
    }
    wake_.notify_one();
    thread_.join();
}

bool AVAudioPlayer::prepareToPlay() { return true; }

bool AVAudioPlayer::play() {
    if (AVAudioSession::sharedInstance().isInterrupted()) return false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        playing_ = true;
    }
    wake_.notify_one();
    watchFromMainRunLoop();
    return true;
}

void AVAudioPlayer::pause() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        playing_ = false;
    }
    wake_.notify_one();
}

void AVAudioPlayer::stop() { pause(); }

bool AVAudioPlayer::isPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return playing_;
}

double AVAudioPlayer::duration() const { return static_cast<double>(info_.frames) / info_.samplerate; }

double AVAudioPlayer::currentTime() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<double>(position_) / info_.samplerate;
}

void AVAudioPlayer::setCurrentTime(double seconds) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const int64_t frame = static_cast<int64_t>(seconds * info_.samplerate);
        seekFrame_ = frame < 0 ? 0 : (frame > info_.frames ? info_.frames : frame);
        position_ = seekFrame_;
    }
    wake_.notify_one();
}

float AVAudioPlayer::volume() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return volume_;
}

void AVAudioPlayer::setVolume(float volume) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        volume_ = volume;
    }
    wake_.notify_one();
}

int AVAudioPlayer::numberOfLoops() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return numberOfLoops_;
}

void AVAudioPlayer::setNumberOfLoops(int loops) {
    std::lock_guard<std::mutex> lock(mutex_);
    numberOfLoops_ = loops;
    loopsLeft_ = loops;
}

void AVAudioPlayer::watchFromMainRunLoop() {
    NSRunLoop& loop = NSRunLoop::mainRunLoop();
    nextDelivery_ = loop.clock().now() + kDeliveryInterval;
    loop.addSource(this);
}

void AVAudioPlayer::fire(NSRunLoop& runLoop) {
    nextDelivery_ = runLoop.clock().now() + kDeliveryInterval;
    if (!isPlaying()) runLoop.removeSource(this);
    deliverFinish();
}

void AVAudioPlayer::deliverFinish() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!finishedPending_) return;
        finishedPending_ = false;
    }
    if (delegate_) delegate_->audioPlayerDidFinishPlaying(this, true);
}

void AVAudioPlayer::sessionInterruptionBegan() {
    if (!isPlaying()) return;
    pause();
    interruptedWhilePlaying_ = true;
    if (delegate_) delegate_->audioPlayerBeginInterruption(this);
}

void AVAudioPlayer::sessionInterruptionEnded() {
    if (!interruptedWhilePlaying_) return;
    interruptedWhilePlaying_ = false;
    if (delegate_) delegate_->audioPlayerEndInterruption(this);
}

void AVAudioPlayer::stream() {
    setThreadContextFunction()(output_);
    alGenSources(1, &source_);
    freeBuffers_.resize(kBufferCount);
    alGenBuffers(kBufferCount, freeBuffers_.data());
    std::unique_lock<std::mutex> lock(mutex_);
    while (!quit_) {
        applySeek();
        alSourcef(source_, AL_GAIN, volume_);
        if (playing_) {
            refill();
            wake_.wait_for(lock, std::chrono::milliseconds(20));
        } else {
            alSourcePause(source_);
            wake_.wait(lock);
        }
    }
    clearQueue();
    alDeleteSources(1, &source_);
    alDeleteBuffers(static_cast<ALsizei>(freeBuffers_.size()), freeBuffers_.data());
    setThreadContextFunction()(nullptr);
}

void AVAudioPlayer::applySeek() {
    if (seekFrame_ < 0) return;
    clearQueue();
    sf_seek(file_, seekFrame_, SEEK_SET);
    decodeFrame_ = seekFrame_;
    eof_ = false;
    seekFrame_ = -1;
}

void AVAudioPlayer::clearQueue() {
    ALint queued = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    alSourceStop(source_);
    std::vector<ALuint> buffers(static_cast<size_t>(queued));
    if (queued > 0) alSourceUnqueueBuffers(source_, queued, buffers.data());
    freeBuffers_.insert(freeBuffers_.end(), buffers.begin(), buffers.end());
    queuedStarts_.clear();
}

void AVAudioPlayer::refill() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        freeBuffers_.push_back(buffer);
        queuedStarts_.pop_front();
    }
    while (!eof_ && !freeBuffers_.empty()) {
        queueNextBuffer(freeBuffers_.back());
    }
    ALint state = AL_STOPPED;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
        if (!queuedStarts_.empty())
            alSourcePlay(source_);
        else
            finish();
    }
    ALint offset = 0;
    alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    position_ = queuedStarts_.empty() ? decodeFrame_ : queuedStarts_.front() + offset;
}

void AVAudioPlayer::queueNextBuffer(ALuint buffer) {
    sf_count_t frames = sf_readf_short(file_, pcm_.data(), kFramesPerBuffer);
    if (frames <= 0) {
        const bool again = loopsLeft_ != 0 && decodeFrame_ > 0;
        if (!again) {
            eof_ = true;
            return;
        }
        if (loopsLeft_ > 0) --loopsLeft_;
        sf_seek(file_, 0, SEEK_SET);
        decodeFrame_ = 0;
        return;
    }
    const ALenum format = info_.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const ALsizei bytes = static_cast<ALsizei>(frames * info_.channels * static_cast<sf_count_t>(sizeof(short)));
    alBufferData(buffer, format, pcm_.data(), bytes, info_.samplerate);
    alSourceQueueBuffers(source_, 1, &buffer);
    freeBuffers_.pop_back();
    queuedStarts_.push_back(decodeFrame_);
    decodeFrame_ += frames;
}

void AVAudioPlayer::finish() {
    playing_ = false;
    finishedPending_ = true;
    clearQueue();
    sf_seek(file_, 0, SEEK_SET);
    decodeFrame_ = 0;
    eof_ = false;
    loopsLeft_ = numberOfLoops_;
}
