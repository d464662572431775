#pragma once

#include <string>

class UIProgressHUD;
class UIView;

// The SDK views' messages: a progress indicator over a view showing the message for a while
// (one second unless said otherwise), then removed. A flash carries the app image "Checkmark"
// beside the message; a plain message carries the text alone.
class TulmMessageFlash {
public:
    static constexpr double kDefaultSeconds = 1.0;

    // A new indicator over the view, which keeps it until it is removed.
    static UIProgressHUD* flash(UIView* over, const std::string& message, double seconds = kDefaultSeconds);
    static UIProgressHUD* plain(UIView* over, const std::string& message, double seconds = kDefaultSeconds);
    // A new waiting indicator (a spinner with the label) over the view; remove it with remove().
    // A message shown over the view later hides it: the reply the message tells of has come.
    static UIProgressHUD* waiting(UIView* over, const std::string& label);
    // The waiting indicator given, shown again, while it is still over the view; a new one otherwise.
    static UIProgressHUD* waitingAgain(UIView* over, UIProgressHUD* shown, const std::string& label);
    // Takes the indicator off its view and lets it go; nothing when it is gone already.
    static void remove(UIView* over, UIProgressHUD* hud);
};
