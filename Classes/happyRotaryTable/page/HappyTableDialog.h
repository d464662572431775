#pragma once

#include <string>

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
namespace extension {
class CCScrollView;
}
}  // namespace engine

// A long text in a scroll view, its first line at the top; closed by "onClickCloseBtn". The
// rotary table shows the summary of a draw in it.
class HappyTableDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    // Null when the layout cannot be read or lacks a member.
    static HappyTableDialog* createWithCCBI(const char* ccbi) { return LayoutFactory::create<HappyTableDialog>(ccbi); }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    void setMessage(const std::string& text);

    engine::CCLabelTTF* getMessageLabel() const { return m_pLabelMessage; }
    engine::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

private:
    friend class LayoutFactory;
    HappyTableDialog();
    void onClickCloseBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelMessage = nullptr;
    engine::extension::CCScrollView* m_pScrollView = nullptr;
    MemberTable m_members;
};
