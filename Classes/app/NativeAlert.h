#ifndef CLASSES_APP_NATIVEALERT_H
#define CLASSES_APP_NATIVEALERT_H

#include <string>

// Shows the system alert with only a cancel button; its dismissal reaches onNativeAlertDismissed.
void showNativeAlert(int id, const std::string& title, const std::string& message, const std::string& buttonTitle);
// Forwards a dismissal to the alert manager.
void onNativeAlertDismissed(int id, bool otherButton);

#endif
