#include "IOSPlatformBase.h"

bool IOSPlatformBase::init() {
    m_gameId = 0;
    m_platformTag.clear();
    m_subPlatform.clear();
    m_loginState.clear();
    m_password.clear();
    m_uuid.clear();
    m_currencyRate = 10.0f;
    m_loggedIn = false;
    return true;
}
