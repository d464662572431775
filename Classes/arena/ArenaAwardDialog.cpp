#include "ArenaAwardDialog.h"

#include "ArenaAwardInfo.h"
#include "CallbackTable.h"
#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "ItemInfo.h"
#include "KnightInfo.h"
#include "QorvLanguage.h"
#include "label_nodes/CCLabelTTF.h"

#include <string>

using namespace engine;

namespace {

const unsigned kMoneyText = 11054;
const unsigned kKnightText = 11050;
const unsigned kEquipmentText = 11051;
const unsigned kItemText = 11052;
const int kKnightCard = 0;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// "<text><name>*<count>".
std::string countedLine(unsigned textId, const std::string& name, int count) {
    return text(textId) + name + "*" + std::to_string(count);
}

}  // namespace

ArenaAwardDialog::ArenaAwardDialog()
    : LayoutOwner(
          "ArenaAwardDialog",
          {{"m_pLabelMoney", &m_pLabelMoney}, {"m_pLabelKnight", &m_pLabelKnight}, {"m_pLabelExp", &m_pLabelExp}},
          {{"onClickConfirmBtn", &ArenaAwardDialog::onClickConfirmBtn}}) {}

ArenaAwardDialog::~ArenaAwardDialog() { CC_SAFE_RELEASE(m_pAward); }

void ArenaAwardDialog::showWithAward(ArenaAwardInfo* award) {
    if (!award) return;
    award->retain();
    CC_SAFE_RELEASE(m_pAward);
    m_pAward = award;
    show();
    m_pLabelMoney->setString((text(kMoneyText) + std::to_string(award->getMoney())).c_str());
    m_pLabelKnight->setString(awardLine(*award).c_str());
}

std::string ArenaAwardDialog::awardLine(const ArenaAwardInfo& award) {
    std::string line;
    DataManager* data = DataManager::getInstance();
    const uint32_t cardId = uint32_t(award.getCardId());
    if (cardId != 0) {
        const CardInfo* card = nullptr;
        if (award.getCardType() == kKnightCard)
            card = data->findKnightById(cardId);
        else
            card = data->findEquipmentById(cardId);
        if (card && card->cfg)
            line = countedLine(award.getCardType() == kKnightCard ? kKnightText : kEquipmentText, card->cfg->name,
                               award.getCardSize());
    }
    if (award.getItemId() != 0) {
        DataManager::Item item = data->findItemById(uint32_t(award.getItemId()));
        if (item && item->cfg) line = countedLine(kItemText, item->cfg->name, award.getItemSize());
    }
    return line;
}

void ArenaAwardDialog::onClickConfirmBtn(CCObject*) { close(); }
