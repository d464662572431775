#include "OSAlertManager.h"

#include "NativeAlert.h"

namespace {

void alertDismissed(int id, bool otherButton) { OSAlertManager::getInstance()->onAlertDismissed(id, otherButton); }

}  // namespace

OSAlertManager* OSAlertManager::getInstance() {
    static OSAlertManager instance;
    return &instance;
}

bool OSAlertManager::showAlert(const std::string& title, const std::string& message, const std::string& buttonTitle,
                               engine::CCObject* target, engine::SEL_CallFunc callback) {
    return showAlert(title, message, buttonTitle, std::string(), target, callback, nullptr);
}

bool OSAlertManager::showAlert(const std::string& title, const std::string& message, const std::string& cancelTitle,
                               const std::string& otherTitle, engine::CCObject* target,
                               engine::SEL_CallFunc cancelCallback, engine::SEL_CallFunc confirmCallback) {
    const int id = ++m_counter;
    CallbackIndex entry;
    entry.id = id;
    entry.target = target;
    entry.cancelCallback = cancelCallback;
    entry.confirmCallback = confirmCallback;
    m_callbacks[id] = entry;
    showNativeAlert(id, title, message, cancelTitle, otherTitle, alertDismissed);
    return true;
}

void OSAlertManager::onAlertDismissed(int id, bool otherButton) {
    auto found = m_callbacks.find(id);
    if (found == m_callbacks.end()) return;
    const CallbackIndex entry = found->second;
    m_callbacks.erase(found);
    const engine::SEL_CallFunc callback = otherButton ? entry.confirmCallback : entry.cancelCallback;
    if (entry.target != nullptr && callback != nullptr) (entry.target->*callback)();
}

void OSAlertManager::clear() { m_callbacks.clear(); }
