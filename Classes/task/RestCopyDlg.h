#pragma once

#include "LayoutOwner.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCDialog.h"

namespace qorv {
class DungeonManager;
}
class EliteDungeonManager;
namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// The reset offer of one copy mode: the gold price of a fresh round of fights, or, when the server
// asks no price, the VIP level that grants more resets. Its reset button asks the server to reset.
template <typename Manager>
class CopyResetDialog : public LayoutOwner<CopyResetDialog<Manager>, CCDialog> {
public:
    static const char* layoutFile() { return "ui_ccb/copydlg.ccbi"; }
    static const int kResetTag = 1;

    CopyResetDialog();
    // Fills the price or the VIP text and wires the two buttons.
    void setupContent();
    // "Think it over", the button that leaves the copies as they are.
    const char* cancelMember() const override { return "onThink"; }

private:
    void onButton(engine::CCObject* sender);

    // The layout may leave any of them out; what it has is filled.
    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelCostTitle = nullptr;
    engine::CCLabelTTF* m_pBuyMoney = nullptr;
    engine::CCMenuItem* m_pRestBtn = nullptr;
    engine::CCMenuItem* m_pThinkBtn = nullptr;
    CCAsynImageLoader m_imageLoader;
};

using RestCopyDlg = CopyResetDialog<qorv::DungeonManager>;
using EliteRestCopyDlg = CopyResetDialog<EliteDungeonManager>;
