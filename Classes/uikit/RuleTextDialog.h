#pragma once

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

namespace engine::extension {
class CCScrollView;
}

// A rules dialog of text: one scroll view of rule text laid out in the caller's layout file, and a
// close button ("onClickCloseBtn").
class RuleTextDialog : public LayoutOwner<RuleTextDialog, CCDialog> {
public:
    RuleTextDialog();

    engine::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

private:
    void onClickCloseBtn(engine::CCObject* sender);

    engine::extension::CCScrollView* m_pScrollView = nullptr;
};
