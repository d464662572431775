#include "TurnTableAwardText.h"

#include <map>

#include "ConfigDataManager.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "QorvLanguage.h"
#include "cocoa/CCString.h"

namespace {

const unsigned kAwardText = 46003;
const unsigned kGoldText = 10051;
const unsigned kMoneyText = 10052;

std::string words(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string number(const char* format, uint32_t value) {
    return engine::CCString::createWithFormat(format, int(value))->getCString();
}

// Counts summed by config id, written in ascending id as name*count.
template <class Lookup>
std::string countedNames(const std::map<int, uint32_t>& counts, Lookup lookup) {
    std::string text;
    for (const auto& [cfgId, count] : counts)
        if (const auto* cfg = lookup(cfgId)) text += cfg->name + "*" + number("%d  ", count);
    return text;
}

}  // namespace

std::string formatTurnTableAward(const TurnTableAwardInfo* award) {
    if (!award) return "";
    DataManager* store = DataManager::getInstance();
    std::string text = words(kAwardText);
    if (award->money != 0) text += words(kMoneyText) + number("%d", award->money);
    if (award->gold != 0) text += words(kGoldText) + number("%d", award->gold);
    if (award->knight_id != 0)
        if (const KnightInfo* knight = store->findKnightById(award->knight_id); knight && knight->cfg)
            text += knight->cfg->name;
    if (award->equipment_id != 0)
        if (const EquipmentInfo* equipment = store->findEquipmentById(award->equipment_id); equipment && equipment->cfg)
            text += equipment->cfg->name;
    if (award->item_id != 0)
        if (DataManager::Item item = store->findItemById(award->item_id); item && item->cfg)
            text += item->cfg->name + "*" + number("%d", award->item_size);
    return text;
}

std::string formatTurnTableAwards(const std::vector<TurnTableAwardInfo>& awards) {
    DataManager* store = DataManager::getInstance();
    uint32_t money = 0, gold = 0;
    std::map<int, uint32_t> knights, equipment, items;
    for (const TurnTableAwardInfo& award : awards) {
        money += award.money;
        gold += award.gold;
        if (const KnightInfo* knight = store->findKnightById(award.knight_id))
            knights[knight->info_id] += award.knight_size;
        if (const EquipmentInfo* held = store->findEquipmentById(award.equipment_id))
            equipment[held->info_id] += award.equipment_size;
        if (DataManager::Item item = store->findItemById(award.item_id)) items[item->item_info_id] += award.item_size;
    }
    ConfigDataManager* config = ConfigDataManager::getInstance();
    std::string text;
    if (money != 0) text += words(kMoneyText) + number("%d", money);
    if (gold != 0) text += words(kGoldText) + number("%d  ", gold);
    text += countedNames(knights, [config](int id) { return config->getHeroCfg(unsigned(id)); });
    text += countedNames(equipment, [config](int id) { return config->getEquipmentCfg(unsigned(id)); });
    text += countedNames(items, [config](int id) { return config->getGameItemCfg(id); });
    return text;
}
