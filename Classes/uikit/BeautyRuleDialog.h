#pragma once

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

namespace engine::extension {
class CCScrollView;
}

// The rules dialog of the beauties and of other features: one scroll view of rule text laid out
// in the caller's layout file, and a close button ("onClickCloseBtn").
class BeautyRuleDialog : public LayoutOwner<BeautyRuleDialog, CCDialog> {
public:
    BeautyRuleDialog();

    // Adds the dialog to the running scene's main layer with the text draggable above it.
    void showDialog();

    engine::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

private:
    void onClickCloseBtn(engine::CCObject* sender);

    engine::extension::CCScrollView* m_pScrollView = nullptr;
};
