#include "SevenDayAwardDialog.h"

#include "NotificationHandlers.h"
#include "ConfirmDialog.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RewardSenders.h"
#include "SevenDayGiftConfig.h"
#include "SevenGiftDataManager.h"
#include "SevendayAwardCell.h"
#include "cocoa/CCInteger.h"
#include "tools/CCCustomUtils.h"

using namespace engine;

namespace {

const char kSheet[] = "ui_sevendayaward.plist";
const unsigned kNothingToReceiveText = 32044, kNotOpenText = 32048;

void tip(unsigned text) { showMessageTips(QorvLanguage::getInstance()->getText(text).c_str()); }

}  // namespace

SevenDayAwardDialog::SevenDayAwardDialog()
    : LayoutOwner("SevenDayAwardDialog",
                  {PageMember::optional("m_pCell1", &m_pCells[0]), PageMember::optional("m_pCell2", &m_pCells[1]),
                   PageMember::optional("m_pCell3", &m_pCells[2]), PageMember::optional("m_pCell4", &m_pCells[3]),
                   PageMember::optional("m_pCell5", &m_pCells[4]), PageMember::optional("m_pCell6", &m_pCells[5]),
                   PageMember::optional("m_pCell7", &m_pCells[6])},
                  {{"onClickReceiveBtn", &SevenDayAwardDialog::onClickReceiveBtn},
                   {"onClickAwardCell", &SevenDayAwardDialog::onClickAwardCell},
                   {"onClickCloseBtn", &SevenDayAwardDialog::onClickCloseBtn}}) {}

bool SevenDayAwardDialog::open() {
    SevenDayAwardDialog* dialog = createWithCCBI(layoutFile());
    if (!dialog || !dialog->initCells()) return false;
    return dialog->show();
}

SevenDayAwardDialog::~SevenDayAwardDialog() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

CCNode* SevenDayAwardDialog::getDayButton(int day) { return day >= 1 && day <= kDays ? m_pCells[day - 1] : nullptr; }

bool SevenDayAwardDialog::initCells() {
    for (int day = 1; day <= kCellDays; ++day) {
        CCNode* button = getDayButton(day);
        SevendayAwardCell* cell = SevendayAwardCell::create();
        if (button && cell) button->addChild(cell, 0, kCellTag);
    }
    return true;
}

void SevenDayAwardDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
    refresh();
}

void SevenDayAwardDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
}

void SevenDayAwardDialog::onClickReceiveBtn(CCObject*) {
    const uint32_t id = SevenGiftDataManager::getInstance()->getFirstReceivableId();
    if (id != 0)
        RewardSenders::sendReceiveSevendayGift(id);
    else
        tip(kNothingToReceiveText);
}

void SevenDayAwardDialog::onClickAwardCell(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button || button->getTag() < 0) return;
    const SevenGiftInfo* gift = SevenGiftDataManager::getInstance()->findGiftById(uint32_t(button->getTag()));
    if (!gift) return;
    switch (gift->getState()) {
        case SevenGiftInfo::kReceivable:
            RewardSenders::sendReceiveSevendayGift(gift->getId());
            break;
        case SevenGiftInfo::kNotOpen:
            tip(kNotOpenText);
            break;
        case SevenGiftInfo::kOverdue:
        case SevenGiftInfo::kReceived:
            tip(kNothingToReceiveText);
            break;
        default:
            break;
    }
}

void SevenDayAwardDialog::onClickCloseBtn(CCObject*) { close(); }

NotificationHandlers<SevenDayAwardDialog> SevenDayAwardDialog::notifications() {
    return {on<kSevenGiftReceived>(&SevenDayAwardDialog::onSevenGiftReceived),
            on<kSevenGiftsListed>(&SevenDayAwardDialog::onSevenGiftsListed)};
}

void SevenDayAwardDialog::onSevenGiftReceived(engine::CCInteger* id) {
    const SevenGiftInfo* gift =
        id ? SevenGiftDataManager::getInstance()->findGiftById(uint32_t(id->getValue())) : nullptr;
    if (gift && gift->getConfig()) ConfirmDialog::show(0, gift->getConfig()->speech.c_str(), this, nullptr, nullptr);
    refresh();
}

void SevenDayAwardDialog::onSevenGiftsListed() { refresh(); }

void SevenDayAwardDialog::refresh() {
    SevenGiftDataManager* gifts = SevenGiftDataManager::getInstance();
    for (int day = 1; day <= kDays; ++day) {
        const SevenGiftInfo* gift = gifts->getGiftAt(size_t(day - 1));
        CCNode* button = getDayButton(day);
        if (!button) continue;
        if (gift) button->setTag(int(gift->getId()));
        if (day > kCellDays) continue;
        if (SevendayAwardCell* cell = dynamic_cast<SevendayAwardCell*>(button->getChildByTag(kCellTag)))
            cell->setGift(gift, day);
    }
}
