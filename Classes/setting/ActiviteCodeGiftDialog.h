#pragma once

#include <string>

#include "LayoutFactory.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "MemberTable.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "ObserverProtocol.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
}

// A gift code handed out by the publisher, typed and exchanged as typed; the server decides what
// it gives. The dialog closes when the server accepts and stays with the code when it refuses.
class ActiviteCodeGiftDialog : public CCDialog,
                               public engine::extension::CCBMemberVariableAssigner,
                               public engine::extension::CCEditBoxDelegate,
                               public ObserverProtocol {
public:
    // Null when the layout cannot be read or lacks the style label or the input holder.
    static ActiviteCodeGiftDialog* createWithCCBI(const char* file) {
        return LayoutFactory::create<ActiviteCodeGiftDialog>(file);
    }
    bool layoutComplete(const char* file) const { return m_members.allBound(file); }

    // Once, after creation: the edit box.
    void initView();
    void onEnter() override;
    void onExit() override;
    void onNotification(NotificationMsg* message) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }

private:
    friend class LayoutFactory;
    ActiviteCodeGiftDialog();
    // The input over the layout's input node, in the style of its template label.
    void createEditBox();

    void onClickExchangeGiftBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void hideLoadingAndClose();

    engine::CCLabelTTF* m_pLabelTTF = nullptr;
    engine::CCNode* m_pInputNode = nullptr;
    MemberTable m_members;
    engine::extension::CCEditBox* m_pEditBox = nullptr;
};
