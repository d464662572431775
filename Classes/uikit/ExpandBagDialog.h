#pragma once

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
}

// The bag-full notice (mode 0) and the expansion confirmation (mode 1): one dialog, two layouts.
// The confirmation spends gold on ten more card slots through C2S_AddMaxCardSize.
class ExpandBagDialog : public LayoutOwner<ExpandBagDialog, CCDialog> {
public:
    ExpandBagDialog();
    static const char* noticeFile() { return "ui_ccb/expand_bag_dialog.ccbi"; }
    static const char* confirmFile() { return "ui_ccb/expand_confirm_bag_dialog.ccbi"; }
    static const int kExpandCost = 88;
    static const int kSlotsPerExpansion = 10;
    static const int kCapacityLimit = 800;

    // Opens the bag-full notice on the running scene.
    static void showNotice();
    // The notice, while the bag is below the capacity limit; false when it did not open.
    static bool offerWhenFull();
    ~ExpandBagDialog() override = default;

    // Fills the message and the capacity line once, then shows the dialog.
    void showWithMode(int mode);

    engine::CCLabelTTF* getMessageLabel() const { return m_pMessage; }
    engine::CCLabelTTF* getCapacityLabel() const { return m_pLabelCapacity; }

private:
    void onClickCloseBtn(engine::CCObject* sender);
    void onClickStrengthenBtn(engine::CCObject* sender);
    void onClickExpandBagBtn(engine::CCObject* sender);
    void onClickConfirmExpandBagBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pMessage = nullptr;
    engine::CCLabelTTF* m_pLabelCapacity = nullptr;
};
