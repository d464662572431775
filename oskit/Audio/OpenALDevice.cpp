#include "Audio/OpenALDevice.h"

#include "Foundation/Log.h"

#include <AL/efx.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

// ALSA's error lines (one per configuration step it fails) go to the log's debug level.
void alsaErrorToLog(const char* file, int line, const char* function, int, const char* format, ...) {
    if (!Log::enabled(LogLevel::Debug)) return;
    char message[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    Log::printf(LogLevel::Debug, "sound: ALSA %s:%d (%s) %s", file, line, function, message);
}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);

// OpenAL Soft writes its own errors to standard error unless ALSOFT_LOGLEVEL says otherwise, and
// the ALSA library it loads writes its own; on a machine without a sound card both fill the
// terminal. Unless the log shows debug lines, OpenAL Soft is quiet (a level the environment sets
// wins) and ALSA's lines go to the log.
void quietTheLibraries() {
    if (!Log::enabled(LogLevel::Debug)) setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Any call starts OpenAL Soft, which loads its back-ends' libraries.
    alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT");
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using SetHandler = int (*)(AlsaErrorHandler);
    if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&alsaErrorToLog);
    dlclose(alsa);
}

}  // namespace

OpenALDevice& OpenALDevice::shared() {
    static OpenALDevice device;
    return device;
}

ALCdevice* OpenALDevice::acquire() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_users == 0 && !open()) return nullptr;
    ++m_users;
    return m_device;
}

bool OpenALDevice::open() {
    if (!m_librariesQuieted) {
        quietTheLibraries();
        m_librariesQuieted = true;
    }
    m_device = alcOpenDevice(nullptr);
    if (!m_device) {
        if (!m_reportedMissing)
            Log::write(LogLevel::Warning,
                       "sound: no audio output device could be opened; the game plays without sound");
        m_reportedMissing = true;
        return false;
    }
    ++m_timesOpened;
    return true;
}

void OpenALDevice::release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_users == 0 || --m_users > 0) return;
    alcCloseDevice(m_device);
    m_device = nullptr;
}

ALCcontext* OpenALDevice::acquireContext() {
    ALCdevice* device = acquire();
    if (!device) return nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_contextUsers == 0) m_context = createContext(device);
        if (m_context) {
            ++m_contextUsers;
            return m_context;
        }
    }
    release();
    return nullptr;
}

void OpenALDevice::releaseContext() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_contextUsers == 0) return;
        if (--m_contextUsers == 0) {
            if (alcGetCurrentContext() == m_context) alcMakeContextCurrent(nullptr);
            alcDestroyContext(m_context);
            m_context = nullptr;
        }
    }
    release();
}

ALCcontext* OpenALDevice::createContext(ALCdevice* device) {
    static const ALCint kAttributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return alcCreateContext(device, kAttributes);
}

int OpenALDevice::timesOpened() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timesOpened;
}
