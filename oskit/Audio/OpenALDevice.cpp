#include "Audio/OpenALDevice.h"

OpenALDevice& OpenALDevice::shared() {
    static OpenALDevice device;
    return device;
}

ALCdevice* OpenALDevice::acquire() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_users == 0) {
        m_device = alcOpenDevice(nullptr);
        if (!m_device) return nullptr;
        ++m_timesOpened;
    }
    ++m_users;
    return m_device;
}

void OpenALDevice::release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_users == 0 || --m_users > 0) return;
    alcCloseDevice(m_device);
    m_device = nullptr;
}

int OpenALDevice::timesOpened() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_timesOpened;
}
