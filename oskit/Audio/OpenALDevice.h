#pragma once

#include <AL/alc.h>

#include <mutex>

// The process's one OpenAL output device, shared by the sound engine and the audio players as the
// one audio output of the device is: opened by its first user, closed after its last. They share
// one context on it too (OpenAL Soft gives every context a fixed room for its voices, about 7.5 MiB):
// each user keeps to its own sources and leaves the listener as it is.
class OpenALDevice {
public:
    static OpenALDevice& shared();

    // The device, opened if nobody holds it yet; null (and nothing held) when it cannot be opened,
    // which the first failure logs as one warning.
    ALCdevice* acquire();
    // Gives back one acquire; the last closes the device.
    void release();
    // The shared context, made (with the device opened) if nobody holds it yet; null (and nothing
    // held) when either cannot be made.
    ALCcontext* acquireContext();
    // Gives back one acquireContext; the last destroys the context and gives back its device.
    void releaseContext();

    // How many times this process has opened the device.
    int timesOpened();

private:
    OpenALDevice() = default;
    bool open();
    // A context without auxiliary effect sends: nothing plays through effect slots, and OpenAL
    // Soft keeps the room of every send in each of a context's voices (about 0.75 MiB for its
    // default two).
    static ALCcontext* createContext(ALCdevice* device);

    std::mutex m_mutex;
    ALCdevice* m_device = nullptr;
    int m_users = 0;
    ALCcontext* m_context = nullptr;
    int m_contextUsers = 0;
    int m_timesOpened = 0;
    bool m_librariesQuieted = false;
    bool m_reportedMissing = false;
};
