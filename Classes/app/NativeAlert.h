#ifndef CLASSES_APP_NATIVEALERT_H
#define CLASSES_APP_NATIVEALERT_H

#include <string>

// Called once with the alert's id when the alert is dismissed; otherButton: a button other than
// the cancel button was pressed.
using NativeAlertDismissed = void (*)(int id, bool otherButton);

// Shows the system alert with its cancel button and, unless otherTitle is empty, one other button;
// its dismissal reaches onDismissed.
void showNativeAlert(int id, const std::string& title, const std::string& message, const std::string& buttonTitle,
                     const std::string& otherTitle, NativeAlertDismissed onDismissed);

#endif
