#include "SeptDonateNumDialog.h"

#include "CoreTableRecords.h"
#include "ItemInfo.h"
#include "LoadingPage.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptEditBox.h"
#include "SeptMarkers.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"

#include <cstdlib>

using namespace engine;
using namespace engine::extension;

namespace {

const unsigned kDescText = 40033;
const unsigned kValueText = 40034;
const int kRequestTimeout = 15;
const char* kInputFrame = "scale9sprite_input_bg.png";

}  // namespace

SeptDonateNumDialog* SeptDonateNumDialog::createWithCCBI(const char* file) {
    SeptDonateNumDialog* dialog = new SeptDonateNumDialog();
    if (!dialog->initWithCCBI(file) || !dialog->getRootNode() || !dialog->membersBound(file)) {
        CCLogError("SeptDonateNumDialog: %s cannot be read or lacks a member", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

SeptDonateNumDialog::SeptDonateNumDialog()
    : SeptBaseDialog("SeptDonateNumDialog", {{"m_pLabelPlaceHolder", &m_pLabelPlaceHolder},
                                             {"m_pInputNode", &m_pInputNode},
                                             {"m_pLabelDesc", &m_pLabelDesc},
                                             {"m_pLabelValue", &m_pLabelValue}}) {}

SEL_MenuHandler SeptDonateNumDialog::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickDonateBtn") return menu_selector(SeptDonateNumDialog::onClickDonateBtn);
    if (selector == "onClickCloseBtn") return menu_selector(SeptDonateNumDialog::onClickCloseBtn);
    if (selector == "onClickMaxBtn") return menu_selector(SeptDonateNumDialog::onClickMaxBtn);
    if (selector == "onClickIncreaseBtn") return menu_selector(SeptDonateNumDialog::onClickIncreaseBtn);
    if (selector == "onClickDecreaseBtn") return menu_selector(SeptDonateNumDialog::onClickDecreaseBtn);
    return nullptr;
}

bool SeptDonateNumDialog::refresh() {
    m_pEditBox =
        createSeptEditBox(m_pInputNode, m_pLabelPlaceHolder, kInputFrame, m_pLabelPlaceHolder->getFontName(), this);
    if (m_pEditBox) m_pEditBox->setInputMode(kEditBoxInputModePhoneNumber);
    return true;
}

void SeptDonateNumDialog::setItem(std::shared_ptr<const ItemInfo> item) {
    m_item = std::move(item);
    const GameItemCfg* row = m_item ? m_item->cfg : nullptr;
    if (!row) return;
    std::string desc = QorvLanguage::getInstance()->getText(kDescText);
    replaceSeptMarker(desc, 1, row->name);
    m_pLabelDesc->setString(desc.c_str());
    std::string value = QorvLanguage::getInstance()->getText(kValueText);
    replaceSeptMarker(value, 1, row->name);
    replaceSeptMarker(value, 2, std::to_string(row->value));
    m_pLabelValue->setString(value.c_str());
}

int SeptDonateNumDialog::stackSize() const { return m_item ? m_item->stack_size : 0; }

int SeptDonateNumDialog::typedNumber(const std::string& text, int stackSize) {
    const int typed = std::atoi(text.c_str());
    return unsigned(typed) > unsigned(stackSize) ? stackSize : typed;
}

void SeptDonateNumDialog::showNumber() {
    if (m_pEditBox) m_pEditBox->setText(std::to_string(m_nNumber).c_str());
}

void SeptDonateNumDialog::editBoxEditingDidEnd(CCEditBox* editBox) {
    m_nNumber = typedNumber(editBox->getText() ? editBox->getText() : "", stackSize());
    showNumber();
}

void SeptDonateNumDialog::onClickMaxBtn(CCObject*) {
    m_nNumber = stackSize();
    showNumber();
}

void SeptDonateNumDialog::onClickIncreaseBtn(CCObject*) {
    if (m_nNumber >= stackSize()) return;
    ++m_nNumber;
    showNumber();
}

void SeptDonateNumDialog::onClickDecreaseBtn(CCObject*) {
    if (m_nNumber >= 2) --m_nNumber;
    showNumber();
}

void SeptDonateNumDialog::onClickDonateBtn(CCObject*) {
    if (!m_item) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptSenders::sendDonateGoldBlock(m_item->id, uint32_t(m_nNumber));
    close();
}
