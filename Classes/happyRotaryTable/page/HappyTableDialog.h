#pragma once

#include <string>

#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
namespace extension {
class CCScrollView;
}
}  // namespace engine

// A long text in a scroll view, its first line at the top; closed by "onClickCloseBtn". The
// rotary table shows the summary of a draw in it.
class HappyTableDialog : public CCDialog {
public:
    // Null when the layout cannot be read or lacks a member.
    static HappyTableDialog* createWithCCBI(const char* ccbi);
    ~HappyTableDialog() override;

    void onLoaded() override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    void setMessage(const std::string& text);

    engine::CCLabelTTF* getMessageLabel() const { return m_pLabelMessage; }
    engine::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

private:
    HappyTableDialog() = default;
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelMessage = nullptr;
    engine::extension::CCScrollView* m_pScrollView = nullptr;
};
