#ifndef CLASSES_APP_IOSALERTPROCESSDELEGATE_H
#define CLASSES_APP_IOSALERTPROCESSDELEGATE_H

#include "UIKit/UIAlertView.h"

// The delegate of one shown system alert; it lives until its alert is dismissed (alerts still
// on screen at exit are freed with the process's delegates).
class IOSAlertProcessDelegate : public UIAlertViewDelegate {
public:
    // onDismissed is called with alertId when the alert is dismissed.
    static IOSAlertProcessDelegate* create(int alertId, void (*onDismissed)(int alertId, bool otherButton));

    void alertViewClickedButtonAtIndex(UIAlertView& alertView, int buttonIndex) override;

private:
    IOSAlertProcessDelegate(int alertId, void (*onDismissed)(int, bool))
        : m_alertId(alertId), m_onDismissed(onDismissed) {}

    int m_alertId;
    void (*m_onDismissed)(int, bool);
};

#endif
