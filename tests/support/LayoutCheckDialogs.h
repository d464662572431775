#pragma once

#include "EscapeCheck.h"

#include <functional>
#include <set>
#include <string>

namespace testsupport {

class LayoutCheck;
class UIDriver;

// The dialogs a page opens, found as a player finds them: every button the page shows is tapped in
// turn, and each dialog a tap opens (one of each kind, the first time it opens) is pictured in the
// gallery as <page>-<dialog>.png and checked by the layout check on its own, the page behind it
// counting as what is drawn behind. The dialog is then closed by the Escape key, which presses its
// close button, or by its close() when it has none; a tap that leaves the page has it opened again.
// The main menu leads to the same scenes from every page: a button of it seen to leave a page is not
// tapped again while the page is as it was opened, since the page would only be opened afresh.
class LayoutCheckDialogs {
public:
    LayoutCheckDialogs(UIDriver& driver, LayoutCheck& layout, std::string gallery);

    // Taps through the page on screen; `reopen` puts the page back when a tap left it, false when
    // it could not. False when the page was lost.
    bool sweep(const std::string& page, const std::function<bool()>& reopen);

    // Steps until the waiting spinner and the loading page are gone from the page on screen.
    static void awaitSettled(UIDriver& driver);

    // The kinds of dialog checked so far.
    const std::set<std::string>& checkedDialogs() const { return m_checked; }
    // The dialogs the Escape key, which closes each, left open.
    const EscapeCheck& escape() const { return m_escape; }

private:
    // Whether a dialog opened over the page since the tap, checked when it is the first of its kind.
    void checkOpenedDialog(const std::string& page, unsigned dialogsBefore);
    void closeDialogsAbove(unsigned dialogsBefore);
    void answerAlerts();
    void settle() { awaitSettled(m_driver); }

    UIDriver& m_driver;
    LayoutCheck& m_layout;
    std::string m_gallery;
    std::set<std::string> m_checked;
    // The main menu's buttons (member and call-back names) seen to leave a page.
    std::set<std::string> m_mainMenuLeaving;
    EscapeCheck m_escape;
};

}  // namespace testsupport
