#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "MemberTable.h"
#include "tools/CCDialog.h"

#include <vector>

// The base of the clan's modal dialogs: a dialog that binds the members of its table from its
// scene file and resolves its own selectors (the plain dialog's "onClose" does not apply), shown in
// the running scene as every other dialog is.
class SeptBaseDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    // False, with each missing member logged, when the layout read leaves a required member unbound.
    bool layoutComplete(const char* layout) const { return m_members.allBound(layout); }
    // Shows the dialog as every dialog is shown (CCDialog::show): over the page, its main menu and
    // every dialog opened before it.
    void showDialog();

protected:
    // The owner names the dialog in log lines.
    SeptBaseDialog(const char* owner, std::vector<PageMember> members);

    // Removes the dialog from its parent; the clan dialogs' close buttons and their sent requests.
    void onClickCloseBtn(engine::CCObject* sender);

private:
    MemberTable m_members;
};
