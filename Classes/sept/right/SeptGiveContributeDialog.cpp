#include "SeptGiveContributeDialog.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NextField.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SeptSenders.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "SeptEditBox.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBOwner.h"

#include <cstdlib>
#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

// The positions each tier counts: master, vice master, generals, captains, members.
const std::vector<int> kTierPositions[SeptGiveContributeDialog::kTiers] = {{1}, {2}, {3, 4}, {5, 6, 7, 8}, {0}};
const int kCountTag = 1;
const int kStyleTag = 2;
const int kHolderTag = 3;
const int kTotalTag = 4;
const unsigned kGrantedText = 41054;
const unsigned kEmptyTierText = 41053;
const unsigned kTooMuchText = 41065;
const unsigned kTooSoonText = 41052;
const int kFieldsAhead = 2;
const int kRequestTimeout = 15;
const char* kFieldBackground = "scale9sprite_input_bg.png";

void showText(unsigned id) { showMessageTips(QorvLanguage::getInstance()->getText(id).c_str()); }

void setNumber(CCLabelTTF* label, int value) { label->setString(std::to_string(value).c_str()); }

}  // namespace

SeptGiveContributeDialog::~SeptGiveContributeDialog() {
    for (Cell& cell : m_cells)
        if (cell.field) cell.field->setDelegate(nullptr);
}

SeptGiveContributeDialog::SeptGiveContributeDialog()
    : LayoutOwner(
          "SeptGiveContributeDialog",
          {{"m_pLabelTotalContribute", &m_pLabelTotalContribute}, {"m_pLabelGiveContribute", &m_pLabelGiveContribute}},
          {{"onClickGiveBtn", &SeptGiveContributeDialog::onClickGiveBtn},
           {"onClickCloseBtn", &SeptGiveContributeDialog::onClickCloseBtn}}) {}

void SeptGiveContributeDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
}

void SeptGiveContributeDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

// The cells are named nodes of the layout that the dialog does not bind; their children go by tag.
bool SeptGiveContributeDialog::findCells() {
    for (int i = 0; i < kTiers; ++i) {
        const std::string name = "m_pCell" + std::to_string(i + 1);
        CCNode* node = dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable(name.c_str()));
        if (!node) return false;
        Cell& cell = m_cells[i];
        cell.count = dynamic_cast<CCLabelTTF*>(node->getChildByTag(kCountTag));
        cell.style = dynamic_cast<CCLabelTTF*>(node->getChildByTag(kStyleTag));
        cell.holder = node->getChildByTag(kHolderTag);
        cell.total = dynamic_cast<CCLabelTTF*>(node->getChildByTag(kTotalTag));
        if (!cell.count || !cell.style || !cell.holder || !cell.total) return false;
    }
    return true;
}

bool SeptGiveContributeDialog::refresh() {
    SeptDataManager* septs = SeptDataManager::getInstance();
    for (int i = 0; i < kTiers; ++i) {
        Cell& cell = m_cells[i];
        if (!cell.field) {
            const std::string initial = cell.style->getString();
            cell.field = createSeptEditBox(cell.holder, cell.style, kFieldBackground, cell.style->getFontName(), this,
                                           kFieldsAhead);
            if (cell.field) {
                cell.field->setPlaceHolder("");
                cell.field->setInputMode(kEditBoxInputModeDecimal);
                cell.field->setText(initial.c_str());
            }
        }
        int count = 0;
        for (int position : kTierPositions[i]) count += septs->countMembersWithPosition(position);
        setNumber(cell.count, count);
        if (cell.field) cell.field->setText("");
        setNumber(cell.total, 0);
    }
    const SeptDetailInfo* sept = septs->getSeptDetailInfo();
    const int contribute = sept ? sept->getContribute() : 0;
    setNumber(m_pLabelTotalContribute, contribute);
    setNumber(m_pLabelGiveContribute, int(SeptConfig::getInstance()->getContributePercent() / 100.0 * contribute));
    return true;
}

int SeptGiveContributeDialog::readNumber(const char* text) { return text ? std::atoi(text) : 0; }

void SeptGiveContributeDialog::editBoxEditingDidEnd(CCEditBox* editBox) {
    for (Cell& cell : m_cells) {
        if (cell.field != editBox) continue;
        const int amount = readNumber(editBox->getText());
        const int count = readNumber(cell.count->getString());
        if (count < 1 && amount != 0) showText(kEmptyTierText);
        setNumber(cell.total, amount * count);
        return;
    }
}

void SeptGiveContributeDialog::editBoxReturn(CCEditBox* editBox) {
    CCEditBox* fields[kTiers];
    for (int i = 0; i < kTiers; ++i) fields[i] = m_cells[i].field;
    goOnToNextField(editBox, fields, kTiers);
}

void SeptGiveContributeDialog::onClickGiveBtn(CCObject*) {
    unsigned sum = 0;
    uint32_t amounts[kTiers] = {};
    for (int i = 0; i < kTiers; ++i) {
        const Cell& cell = m_cells[i];
        amounts[i] = uint32_t(cell.field ? readNumber(cell.field->getText()) : 0);
        if (int(amounts[i]) > 0 && readNumber(cell.count->getString()) < 1) return showText(kEmptyTierText);
        sum += unsigned(readNumber(cell.total->getString()));
    }
    if (unsigned(readNumber(m_pLabelGiveContribute->getString())) < sum) return showText(kTooMuchText);
    if (SeptDataManager::getInstance()->getGrantExploitCountdown() != 0) return showText(kTooSoonText);
    SeptSenders::sendGrantContribute(amounts[0], amounts[1], amounts[2], amounts[3], amounts[4]);
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

NotificationHandlers<SeptGiveContributeDialog> SeptGiveContributeDialog::notifications() {
    return {on<kContributeGranted>(&SeptGiveContributeDialog::onContributeGranted)};
}

void SeptGiveContributeDialog::onContributeGranted() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    showText(kGrantedText);
    close();
}
