#pragma once

#include "tools/CCDialog.h"

namespace engine::extension {
class CCScrollView;
}

// The rules dialog of the beauties and of other features: one scroll view of rule text laid out
// in the caller's layout file, and a close button ("onClickCloseBtn").
class BeautyRuleDialog : public CCDialog {
public:
    // Null when the layout cannot be read; a layout without its scroll view is a layout error.
    static BeautyRuleDialog* createWithCCBI(const char* file);
    ~BeautyRuleDialog() override;

    // Adds the dialog to the running scene's main layer with the text draggable above it.
    void showDialog();

    void onLoaded() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    engine::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

private:
    BeautyRuleDialog() = default;
    void onClickCloseBtn(engine::CCObject* sender);

    engine::extension::CCScrollView* m_pScrollView = nullptr;
};
