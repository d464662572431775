#pragma once

#include <string>

#include "LayoutOwner.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "ReplySubscription.h"
#include "tools/CCDialog.h"

namespace engine {
class CCLabelTTF;
}

// A gift code handed out by the publisher, typed and exchanged as typed; the server decides what
// it gives. The dialog closes when the server accepts and stays with the code when it refuses.
class ActiviteCodeGiftDialog : public LayoutOwner<ActiviteCodeGiftDialog, CCDialog>,
                               public engine::extension::CCEditBoxDelegate {
public:
    // Once, after creation: the edit box.
    void initView();
    void onEnter() override;
    void onExit() override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }

public:
    ActiviteCodeGiftDialog();
    // The input over the layout's input node, in the style of its template label.

private:
    void onCodeUsed(const brel::S2C_UseActiviteCode& reply);
    void createEditBox();

    void onClickExchangeGiftBtn(engine::CCObject* sender);
    void onClickCloseBtn(engine::CCObject* sender);
    void hideLoadingAndClose();

    engine::CCLabelTTF* m_pLabelTTF = nullptr;
    engine::CCNode* m_pInputNode = nullptr;
    engine::extension::CCEditBox* m_pEditBox = nullptr;

    // The server's answer to the code, heard while the dialog is on the stage.
    ReplySubscription<ActiviteCodeGiftDialog, brel::S2C_UseActiviteCode> m_codeReplies{
        *this, &ActiviteCodeGiftDialog::onCodeUsed, SubscriptionStart::kStopped};
};
