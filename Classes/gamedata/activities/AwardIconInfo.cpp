#include "AwardIconInfo.h"

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "DropInfoData.h"
#include "QorvLanguage.h"
#include "cocoa/CCString.h"

namespace {

const char kIconFolder[] = "mainresource/icon/beCurrent/";
const unsigned kGoldText = 10051;
const unsigned kMoneyText = 10052;
const unsigned kStarredKnightText = 10064;
const unsigned kStarredEquipmentText = 10065;  // 10065 to 10069: any equipment, then types 1 to 4
const unsigned kStarText = 10070;              // 10071 to 10076: one to six stars

std::string words(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string starText(uint32_t stars) { return words(stars >= 1 && stars <= 6 ? kStarText + stars : 0); }

void fromCard(const CardCfg* cfg, const std::string& count, AwardIconInfo& info) {
    if (!cfg) return;
    info.icon = cfg->icon_path;
    info.text = cfg->name + count;
    info.frame = CardAttributeUnit::getSmallCardBgByStar(cfg->star);
}

}  // namespace

AwardIconInfo AwardIconInfo::of(const ActivityBranchItem* award) {
    AwardIconInfo info;
    if (!award) return info;
    info.valid = true;
    const std::string base = kIconFolder;
    const std::string count = engine::CCString::createWithFormat("*%d", int(award->size))->getCString();
    ConfigDataManager* config = ConfigDataManager::getInstance();
    switch (award->type) {
        case 1:
            info.icon = base + "1.png";
            info.text = words(kGoldText) + count;
            break;
        case 2:
            info.icon = base + "2.png";
            info.text = words(kMoneyText) + count;
            break;
        case 3:
            fromCard(config->getHeroCfg(award->value), count, info);
            break;
        case 4:
            fromCard(config->getEquipmentCfg(award->value), count, info);
            break;
        case 5:
            if (const GameItemCfg* item = config->getGameItemCfg(int(award->value))) {
                info.icon = item->icon_path;
                info.text = item->name + count;
            }
            break;
        case 6:
            if (const DropInfoData::DropData* drop = DropInfoData::getInstance()->getDropData(int(award->value))) {
                info.icon = base + "21.png";
                info.text = drop->name;
            }
            break;
        case 7:
            info.icon = base + "knight.png";
            info.text = starText(award->value) + words(kStarredKnightText) + count;
            break;
        case 8:
        case 9:
        case 10:
        case 11:
        case 12:
            info.icon = base + "equip.png";
            info.text = starText(award->value) + words(kStarredEquipmentText + (award->type - 8)) + count;
            break;
        default:
            info.valid = false;
    }
    return info;
}
