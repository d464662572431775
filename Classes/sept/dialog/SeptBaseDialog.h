#pragma once

#include "CCBReader/CCBMemberVariableAssigner.h"
#include "MemberTable.h"
#include "tools/CCDialog.h"

#include <vector>

// The base of the clan's modal dialogs: a dialog that binds the members of its table from its
// scene file and resolves its own selectors (the plain dialog's "onClose" does not apply), shown in
// the main layer of the running scene.
class SeptBaseDialog : public CCDialog, public engine::extension::CCBMemberVariableAssigner {
public:
    // Above the main menu's bar (SceneManager::kMainMenuZOrder, 50), which the dialog's mask then
    // dims as it dims the page, and below the dialogs the other features add to the main layer
    // (100), such as the first-charge offer the creation dialog opens over itself.
    static const int kZOrder = 99;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* name, engine::CCNode* node) override;

    // False, with each missing member logged, when the layout read leaves a required member unbound.
    bool layoutComplete(const char* layout) const { return m_members.allBound(layout); }
    // Adds the dialog to the running scene's main layer at kZOrder; nothing without one.
    void showDialog();

protected:
    // The owner names the dialog in log lines.
    SeptBaseDialog(const char* owner, std::vector<PageMember> members);

    // Removes the dialog from its parent; the clan dialogs' close buttons and their sent requests.
    void onClickCloseBtn(engine::CCObject* sender);

private:
    MemberTable m_members;
};
