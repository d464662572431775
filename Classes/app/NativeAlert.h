#ifndef CLASSES_APP_NATIVEALERT_H
#define CLASSES_APP_NATIVEALERT_H

#include <string>

// Shows the system alert with its cancel button and, unless otherTitle is empty, one other button;
// its dismissal reaches onNativeAlertDismissed.
void showNativeAlert(int id, const std::string& title, const std::string& message, const std::string& buttonTitle,
                     const std::string& otherTitle = std::string());
// Forwards a dismissal to the alert manager.
void onNativeAlertDismissed(int id, bool otherButton);

#endif
