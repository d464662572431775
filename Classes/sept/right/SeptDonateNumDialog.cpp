#include "SeptDonateNumDialog.h"

#include "CallbackTable.h"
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

SeptDonateNumDialog::SeptDonateNumDialog()
    : LayoutOwner("SeptDonateNumDialog",
                  {{"m_pLabelPlaceHolder", &m_pLabelPlaceHolder},
                   {"m_pInputNode", &m_pInputNode},
                   {"m_pLabelDesc", &m_pLabelDesc},
                   {"m_pLabelValue", &m_pLabelValue}},
                  {{"onClickDonateBtn", &SeptDonateNumDialog::onClickDonateBtn},
                   {"onClickCloseBtn", &SeptDonateNumDialog::onClickCloseBtn},
                   {"onClickMaxBtn", &SeptDonateNumDialog::onClickMaxBtn},
                   {"onClickIncreaseBtn", &SeptDonateNumDialog::onClickIncreaseBtn},
                   {"onClickDecreaseBtn", &SeptDonateNumDialog::onClickDecreaseBtn}}) {}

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
