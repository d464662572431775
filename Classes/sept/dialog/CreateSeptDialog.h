#pragma once

#include "LayoutOwner.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "SeptBaseDialog.h"

#include <string>

namespace engine {
class CCLabelTTF;
}

// Founds a clan for a player without one: the typed name is checked against the gold price, for
// emptiness, black words and its length, then sent with C2S_CreateSept (always paid in gold).
class CreateSeptDialog : public LayoutOwner<CreateSeptDialog, SeptBaseDialog>,
                         public engine::extension::CCEditBoxDelegate {
public:
    CreateSeptDialog();
    static const char* layoutFile() { return "ui_ccb/create_sept_dialog.ccbi"; }
    static const int kMaxNameCharacters = 6;

    ~CreateSeptDialog() override;

    // Builds the name box over the input area; true.
    virtual bool initEditBox();
    // The return key sends nothing.
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    // The language text refusing the name, or 0 when it may be sent: the gold first, then an
    // empty name, black words and more than six characters.
    static unsigned nameRefusal(const std::string& name, int gold, int price);

    engine::extension::CCEditBox* getEditBox() const { return m_pEditBox; }

private:
    void onClickCreateBtn(engine::CCObject* sender);
    void onClickRechargeBtn(engine::CCObject* sender);

    engine::extension::CCEditBox* m_pEditBox = nullptr;
    engine::CCLabelTTF* m_pLabelPlaceHolder = nullptr;
    engine::CCNode* m_pInputNode = nullptr;
};
