#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "LayoutFactory.h"
#include "MemberTable.h"
#include "tools/CCDialog.h"

namespace engine::extension {
class CCScrollView;
}

// The rules dialog of the beauties and of other features: one scroll view of rule text laid out
// in the caller's layout file, and a close button ("onClickCloseBtn").
class BeautyRuleDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    // Null when the layout cannot be read; a layout without its scroll view is a layout error.
    static BeautyRuleDialog* createWithCCBI(const char* file) { return LayoutFactory::create<BeautyRuleDialog>(file); }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    // Adds the dialog to the running scene's main layer with the text draggable above it.
    void showDialog();

    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;

    engine::extension::CCScrollView* getScrollView() const { return m_pScrollView; }

private:
    friend class LayoutFactory;
    BeautyRuleDialog();
    void onClickCloseBtn(engine::CCObject* sender);

    engine::extension::CCScrollView* m_pScrollView = nullptr;
    MemberTable m_members;
};
