#pragma once

#include <string>

#include "LayoutOwner.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
namespace extension {
class CCScrollView;
}
}  // namespace engine

// A long text in a scroll view, its first line at the top; closed by "onClickCloseBtn". The
// rotary table shows the summary of a draw in it.
class HappyTableDialog : public LayoutOwner<HappyTableDialog, CCDialog> {
public:
    HappyTableDialog();
    // Null when the layout cannot be read or lacks a member.
    static HappyTableDialog* createWithCCBI(const char* ccbi) { return LayoutFactory::create<HappyTableDialog>(ccbi); }

    void setMessage(const std::string& text);

    engine::CCLabelTTF* getMessageLabel() const { return m_pLabelMessage; }
    engine::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

private:
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelMessage = nullptr;
    engine::extension::CCScrollView* m_pScrollView = nullptr;
};
