#ifndef CLASSES_APP_IOSALERTPROCESSDELEGATE_H
#define CLASSES_APP_IOSALERTPROCESSDELEGATE_H

#include "UIKit/UIAlertView.h"

// The delegate of one shown system alert; it lives until its alert is dismissed (alerts still
// on screen at exit are freed with the process's delegates).
class IOSAlertProcessDelegate : public UIAlertViewDelegate {
public:
    static IOSAlertProcessDelegate* create(int alertId);

    void alertViewClickedButtonAtIndex(UIAlertView& alertView, int buttonIndex) override;

private:
    explicit IOSAlertProcessDelegate(int alertId) : m_alertId(alertId) {}

    int m_alertId;
};

#endif
