// The award helpers of the task model: award dictionaries, their display records and reward lines.
#include "TaskModel.h"

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "GameServices.h"
#include "ILineupBonuses.h"
#include "ItemInfo.h"
#include "KnightInfo.h"
#include "QorvLanguage.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"

#include <cstdio>

using namespace engine;

namespace {

const int kItemWithoutPicture = 13;
const int kEquipmentItem = 8;
const unsigned kValueTypeText = 200003;
const unsigned kPlusBonusTip = 11033;
const unsigned kBeautyBonusTip = 11034;
const int kAttackAttribute = 1;
const unsigned kAwardDescriptionText = 11009;

bool readInteger(CCDictionary* award, const char* key, int& value) {
    CCInteger* number = dynamic_cast<CCInteger*>(award->objectForKey(key));
    if (!number) return false;
    value = number->getValue();
    return true;
}

std::string range(int low, int high) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", low, high);
    return text;
}

void fillItem(TaskModel::AwardData& data, int itemId) {
    DataManager::Item item = DataManager::getInstance()->findItemById(uint32_t(itemId));
    GameItemCfg* row = item ? ConfigDataManager::getInstance()->getGameItemCfg(item->item_info_id) : nullptr;
    if (!row) return;
    data.name = row->name;
    data.description = row->comment;
    data.picture = row->type == kItemWithoutPicture ? "" : row->card_path;
    data.star = row->star;
    data.type = TaskModel::kItemAwardType;
    if (row->type != kEquipmentItem) return;
    const EquipmentCfg* equipment = ConfigDataManager::getInstance()->getEquipmentCfg(unsigned(row->value));
    if (!equipment) return;
    if (equipment->value_type != 0)
        data.attributeIcon = CardAttributeUnit::getEquipAttributeIconNameByType(equipment->value_type);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d%%", row->value / 10);
    data.valueText = QorvLanguage::getInstance()->getText(kValueTypeText + unsigned(equipment->value_type)) + percent;
}

void fillCard(TaskModel::AwardData& data, int cardType, int cardId) {
    DataManager* cards = DataManager::getInstance();
    if (cardType == 0) {
        const KnightInfo* knight = cards->findKnightById(uint32_t(cardId));
        if (!knight || !knight->cfg) return;
        data.attributeIcon = CardAttributeUnit::getKnightAttributeIconNameByType(kAttackAttribute);
        data.valueText = range(knight->getMinAttack(), knight->getMaxAttack());
        data.secondValueText = range(knight->getMinDefend(), knight->getMaxDefend());
        data.name = knight->cfg->name;
        data.description = knight->cfg->comment;
        data.picture = knight->cfg->pic_path;
        data.star = knight->cfg->star;
        data.type = knight->cfg->card_type;
        return;
    }
    const EquipmentInfo* equipment = cards->findEquipmentById(uint32_t(cardId));
    const EquipmentCfg* row = equipment ? dynamic_cast<const EquipmentCfg*>(equipment->cfg) : nullptr;
    if (!row) return;
    data.attributeIcon = CardAttributeUnit::getEquipAttributeIconNameByType(row->value_type);
    data.valueText = row->card_type == 1 || row->card_type == 2
                         ? equipment->getValueString()
                         : CardAttributeUnit::getEquipmentValueComment(row->value_type, equipment->getValue());
    data.name = row->name;
    data.description = row->comment;
    data.picture = row->pic_path;
    data.star = row->star;
    data.type = row->card_type;
}

std::pair<std::string, std::string> bonusValueText(int base, int plus, int percent, int rateIndex) {
    char text[48];
    const std::string plusText = plus != 0 ? "+" + std::to_string(plus) : "";
    const std::string percentText = percent != 0 ? "+" + std::to_string(percent) : "";
    std::snprintf(text, sizeof text, "%d%s%s", base, plusText.c_str(), percentText.c_str());
    QorvLanguage* language = QorvLanguage::getInstance();
    std::string tip;
    if (plus != 0) tip = language->getText(kPlusBonusTip);
    if (percent != 0) {
        const ILineupBonuses* bonuses = GameServices::lineupBonuses();
        char rate[16];
        std::snprintf(rate, sizeof rate, "%d%%", bonuses ? bonuses->getBeautyBonus(rateIndex) : 0);
        tip += language->getTextWithStrings(kBeautyBonusTip, {rate});
    }
    return {text, tip};
}

}  // namespace

CCDictionary* TaskModel::createAwardDictionary(uint32_t cardType, uint32_t cardId, uint32_t itemId) {
    CCDictionary* award = CCDictionary::create();
    award->setObject(CCInteger::create(int(cardId)), "card_id");
    award->setObject(CCInteger::create(int(cardType)), "card_type");
    award->setObject(CCInteger::create(int(itemId)), "item_id");
    return award;
}

TaskModel::AwardData* TaskModel::createAwardData(CCDictionary* award) {
    if (!award) return nullptr;
    // An item id of 0 names no item: the dictionaries this model builds always carry the key.
    int itemId = 0, cardType = 0, cardId = 0;
    AwardData* data = AwardData::create();
    if (readInteger(award, "item_id", itemId) && itemId != 0) {
        fillItem(*data, itemId);
    } else if (readInteger(award, "card_type", cardType) && readInteger(award, "card_id", cardId)) {
        fillCard(*data, cardType, cardId);
    }
    return data->name.empty() ? nullptr : data;
}

bool TaskModel::hasAwardObject(uint32_t cardType, uint32_t cardId, uint32_t itemId) {
    DataManager* data = DataManager::getInstance();
    if (cardType == 0 && data->findKnightById(cardId)) return true;
    if (cardType != 0 && cardId > 0 && data->findEquipmentById(cardId)) return true;
    return itemId != 0 && data->findItemById(itemId) != nullptr;
}

std::pair<std::string, std::string> TaskModel::getBonusValueText(int base, int plus, int percent) {
    return bonusValueText(base, plus, percent, 1);
}

std::pair<std::string, std::string> TaskModel::getMoneyBonusValueText(int base, int plus, int percent) {
    return bonusValueText(base, plus, percent, 2);
}

std::pair<int, std::string> TaskModel::getAwardName(uint32_t cardType, uint32_t cardId, uint32_t itemId) {
    DataManager* data = DataManager::getInstance();
    std::pair<int, std::string> award{kNoAward, ""};
    if (cardType == 0 && cardId != 0) {
        const KnightInfo* knight = data->findKnightById(cardId);
        if (knight && knight->cfg) award = {kKnightAward, knight->cfg->name};
    } else if (cardType != 0 && cardId > 0) {
        const EquipmentInfo* equipment = data->findEquipmentById(cardId);
        if (equipment && equipment->cfg) award = {kEquipmentAward, equipment->cfg->name};
    }
    DataManager::Item item = itemId != 0 ? data->findItemById(itemId) : nullptr;
    const GameItemCfg* row = item ? ConfigDataManager::getInstance()->getGameItemCfg(item->item_info_id) : nullptr;
    if (row) award = {kItemAward, row->name};
    return award;
}

std::string TaskModel::getAwardDescription(int exp, int additionalExp, int equipExp, int money, int additionalMoney,
                                           int equipMoney) {
    // The sixteen texts run by the bonuses present: additional money 1, equipment money 2,
    // additional experience 4, equipment experience 8.
    const unsigned choice = (additionalMoney != 0 ? 1u : 0u) | (equipMoney != 0 ? 2u : 0u) |
                            (additionalExp != 0 ? 4u : 0u) | (equipExp != 0 ? 8u : 0u);
    std::vector<int> numbers{exp};
    for (int bonus : {additionalExp, equipExp})
        if (bonus != 0) numbers.push_back(bonus);
    numbers.push_back(money);
    for (int bonus : {additionalMoney, equipMoney})
        if (bonus != 0) numbers.push_back(bonus);
    return QorvLanguage::getInstance()->getTextWithNumbers(kAwardDescriptionText + choice, int(numbers.size()),
                                                           numbers);
}
