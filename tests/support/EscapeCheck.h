#pragma once

#include <set>
#include <string>

class CCDialog;
class UIView;

namespace engine {
class CCNode;
}

namespace testsupport {

class UIDriver;

// The Escape key on a dialog, as a person at a desktop uses it: a dialog that shows a close, back or
// cancel control (a button whose name or caption says close, back, quit, exit or cancel, or that
// shows a drawn Cancel) must close when Escape is pressed over it.
class EscapeCheck {
public:
    explicit EscapeCheck(UIDriver& driver) : m_driver(driver) {}

    // The close or back control the dialog shows, as a person recognises it; null when none.
    engine::CCNode* closeControl(CCDialog* dialog) const;
    // The close or back control shown under the node (a page, a dialog); null when none.
    engine::CCNode* closeControlUnder(engine::CCNode* node) const { return node ? findUnder(node) : nullptr; }
    // What the player sees of the game: the running scene's name, then the pages, dialogs and
    // modal layers shown on it by class, in drawing order.
    std::string gameScreen() const;
    // The Back, Close or Cancel of the native views that a person sees on top: shown, enabled, and
    // what a click at its middle reaches; null when none.
    static UIView* nativeBackControl();
    // What the player reads on the native views shown, front-most window first.
    static std::string nativeScreen();
    // Notes the dialog, of this kind, when Escape left it open although it shows a close control.
    void noteLeftOpen(CCDialog* dialog, const std::string& kind);
    // The kinds of dialog Escape left open, each with the control it should have pressed.
    const std::set<std::string>& leftOpen() const { return m_leftOpen; }

private:
    engine::CCNode* findUnder(engine::CCNode* node) const;
    bool looksLikeClose(engine::CCNode* button) const;

    UIDriver& m_driver;
    std::set<std::string> m_leftOpen;
};

}  // namespace testsupport
