#ifndef CLASSES_APP_OSALERTMANAGER_H
#define CLASSES_APP_OSALERTMANAGER_H

#include "actions/CCCallFunc.h"

#include <map>
#include <string>

// System alerts that call back into an engine object when they are dismissed.
class OSAlertManager {
public:
    struct CallbackIndex {
        int id = 0;
        engine::CCObject* target = nullptr;  // not retained
        engine::SEL_CallFunc cancelCallback = nullptr;
        engine::SEL_CallFunc confirmCallback = nullptr;
    };

    static OSAlertManager* getInstance();

    // Shows an alert with one (cancel) button; its dismissal calls callback on target.
    bool showAlert(const std::string& title, const std::string& message, const std::string& buttonTitle,
                   engine::CCObject* target, engine::SEL_CallFunc callback);
    // Shows an alert with its cancel button and one other button, each calling its callback.
    bool showAlert(const std::string& title, const std::string& message, const std::string& cancelTitle,
                   const std::string& otherTitle, engine::CCObject* target, engine::SEL_CallFunc cancelCallback,
                   engine::SEL_CallFunc confirmCallback);
    // otherButton: a button other than the cancel button was pressed. Unknown ids are ignored.
    void onAlertDismissed(int id, bool otherButton);
    void clear();

private:
    OSAlertManager() = default;

    int m_counter = 0;
    std::map<int, CallbackIndex> m_callbacks;
};

#endif
