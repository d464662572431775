#pragma once

#include <AL/alc.h>

#include <mutex>

// The process's one OpenAL output device, shared by the sound engine and the audio players as the
// one audio output of the device is: opened by its first user, closed after its last. Each user
// makes its own context on it.
class OpenALDevice {
public:
    static OpenALDevice& shared();

    // The device, opened if nobody holds it yet; null (and nothing held) when it cannot be opened,
    // which the first failure logs as one warning.
    ALCdevice* acquire();
    // Gives back one acquire; the last closes the device.
    void release();
    // A context on the device for one of its users; null when OpenAL refuses it. It has no auxiliary
    // effect sends: nothing plays through effect slots, and OpenAL Soft keeps the room of every send
    // in each of a context's voices (about 0.75 MiB a context for its default two).
    static ALCcontext* createContext(ALCdevice* device);

    // How many times this process has opened the device.
    int timesOpened();

private:
    OpenALDevice() = default;
    bool open();

    std::mutex m_mutex;
    ALCdevice* m_device = nullptr;
    int m_users = 0;
    int m_timesOpened = 0;
    bool m_librariesQuieted = false;
    bool m_reportedMissing = false;
};
