#pragma once

#include <memory>
#include <string>

#include "LayoutOwner.h"
#include "GUI/CCEditBox/CCEditBox.h"
#include "SeptBaseDialog.h"

class ItemInfo;
namespace engine {
class CCLabelTTF;
}

// Donates a chosen number of one held item to the clan: the item named in two texts, a number
// field with minus, plus and maximum, and the donate button that sends the number and closes.
class SeptDonateNumDialog : public LayoutOwner<SeptDonateNumDialog, SeptBaseDialog>,
                            public engine::extension::CCEditBoxDelegate {
public:
    SeptDonateNumDialog();
    static const char* layoutFile() { return "ui_ccb/sept_donate_num_dialog.ccbi"; }

    // Builds the number field; true.
    virtual bool refresh();
    // However the editing ends: the return key, a touch beside the box or another field.
    void editBoxEditingDidEnd(engine::extension::CCEditBox* editBox) override;
    void editBoxReturn(engine::extension::CCEditBox*) override {}

    // The held stack to give from; the dialog keeps its own hold on the record.
    void setItem(std::shared_ptr<const ItemInfo> item);

    // The number a typed text gives: no number reads 0, more than the stack (or below 0) the stack.
    static int typedNumber(const std::string& text, int stackSize);

private:
    int stackSize() const;
    void showNumber();
    void onClickDonateBtn(engine::CCObject* sender);
    void onClickMaxBtn(engine::CCObject* sender);
    void onClickIncreaseBtn(engine::CCObject* sender);
    void onClickDecreaseBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelPlaceHolder = nullptr;
    engine::CCNode* m_pInputNode = nullptr;
    engine::CCLabelTTF* m_pLabelDesc = nullptr;
    engine::CCLabelTTF* m_pLabelValue = nullptr;
    engine::extension::CCEditBox* m_pEditBox = nullptr;
    std::shared_ptr<const ItemInfo> m_item;
    int m_nNumber = 1;
};
