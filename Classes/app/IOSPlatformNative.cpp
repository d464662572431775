#include "IOSPlatformNative.h"

bool IOSPlatformNative::init() {
    if (!IOSPlatformBase::init()) return false;
    m_sdkEnabled = false;
    m_platformId = kPlatformId;
    m_gameId = kGameId;
    m_platformTag = "2818922533";
    m_loginState = "Not logined";
    m_password.clear();
    m_uuid.clear();
    m_loggedIn = false;
    m_platformPageAvailable = false;
    m_extraOption = false;
    return true;
}
