#pragma once

#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace qorv {
class DungeonManager;
}
class EliteDungeonManager;

// The reset offer of one copy mode: the gold price of a fresh round of fights, or, when the server
// asks no price, the VIP level that grants more resets. Its reset button asks the server to reset.
template <typename Manager>
class CopyResetDialog : public CCDialog {
public:
    static const char* layoutFile() { return "ui_ccb/copydlg.ccbi"; }
    static const int kResetTag = 1;

    // Null when the layout cannot be read.
    static CopyResetDialog* createWithCCBI(const char* file);
    // Fills the price or the VIP text and wires the two buttons.
    void setupContent();

private:
    CopyResetDialog() = default;
    void onButton(engine::CCObject* sender);

    CCAsynImageLoader m_imageLoader;
};

using RestCopyDlg = CopyResetDialog<qorv::DungeonManager>;
using EliteRestCopyDlg = CopyResetDialog<EliteDungeonManager>;
