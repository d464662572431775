#include "PlatformSDKDelegate.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "LoginHandler.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "PlatformHandlerVantro.h"
#include "SDKController.h"
#include "SceneManager.h"
#include "cocoa/CCString.h"

using namespace engine;

namespace {

const bool kDeferred = true;
const float kLogoutDelay = 0.1f;

// The platform's call surface when it has an SDK; null otherwise.
SDKProtocol* sdkProtocol() {
    SDKProtocol* protocol = SDKController::getInstance()->getProtocol();
    return protocol && protocol->isSdkEnabled() ? protocol : nullptr;
}

bool gameSceneShown() { return !SceneManager::getInstance()->getCurrentSceneName().empty(); }

template <int Id, class First, class Second>
void post(First first, Second second, bool deferred) {
    if (deferred)
        Notification::postLater<Id>(nullptr, first, second);
    else
        Notification::post<Id>(nullptr, first, second);
}

}  // namespace

PlatformSDKDelegate* PlatformSDKDelegate::getInstance() {
    static PlatformSDKDelegate* instance = nullptr;
    if (!instance) {
        instance = new PlatformSDKDelegate();
        std::atexit([] {
            instance->release();
            instance = nullptr;
        });
    }
    return instance;
}

bool PlatformSDKDelegate::registerWithController() {
    if (!m_bRegistered) m_bRegistered = SDKController::getInstance()->setDelegate(this);
    return m_bRegistered;
}

// On the login page the page itself saves the account and asks for the token (on 1243).
void PlatformSDKDelegate::onLoginResult(SDKProtocolParam* param) {
    post<kPlatformLoginResult>(param, nullptr, kDeferred);
    if (!gameSceneShown()) return;
    SDKProtocol* protocol = sdkProtocol();
    if (!protocol) return;
    PlatformHandlerVantro::saveAccount(protocol->getUuid(), protocol->getLoginState(), protocol->getPassword());
    LoginHandler::getInstance()->requestLoginToken(protocol->getUuid(), protocol->getPassword(),
                                                   protocol->getPlatformId(), false);
}

void PlatformSDKDelegate::onLoginMessage(const std::string& message, CCObject* object) {
    post<kPlatformLoginMessage>(CCString::create(message), object, kDeferred);
}

void PlatformSDKDelegate::onLogout() {
    if (!gameSceneShown() || !sdkProtocol()) return;
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(PlatformSDKDelegate::onLogoutDelayed), this, kLogoutDelay, false);
}

void PlatformSDKDelegate::onLogoutDelayed(float) {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(PlatformSDKDelegate::onLogoutDelayed), this);
    SceneManager::getInstance()->relogin(true);
}

// The SDK calls this one when a payment has gone through (its name notwithstanding).
void PlatformSDKDelegate::onPayFailed(CCObject* object) { post<kPlatformPayCompleted>(object, nullptr, kDeferred); }

void PlatformSDKDelegate::onPayResult(const std::string& message, CCObject* object) {
    post<kPlatformPayResult>(CCString::create(message), object, false);
}

void PlatformSDKDelegate::onLoginRefresh(CCObject* object) { post<kPlatformLoginRefresh>(object, nullptr, false); }
