#pragma once

#include <memory>

class UIProgressHUD;

// The modal waiting indicator over the whole window, at most one at a time.
class WaitingHud {
public:
    static WaitingHud* getInstance();

    // Replaces the indicator shown by a new one over the root view's window; nothing shows
    // before the root view is known. A null label is no label at all (kind 2 then reads
    // "Loading"); an empty one shows no text. Kinds: 2 spinner, 3 spinner in a square box, 4
    // spinner over a dimmed window, 5 pie, 6 ring, 7 bar, 8 text only for 3 s, any other a
    // spinner.
    void show(int kind, const char* label, const char* details);
    // Removes the shown indicator; nothing when none is shown.
    void hide();
    // The indicator shown, or null.
    UIProgressHUD* shown() const { return m_hud.get(); }

private:
    WaitingHud() = default;

    std::unique_ptr<UIProgressHUD> m_hud;
};
