#include "VipModel.h"

#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "DataManager.h"
#include "DropInfoData.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "QorvLanguage.h"
#include "TableFile.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "platform/CCFileUtils.h"

#include <cstdlib>

namespace {

const unsigned kGoldText = 10051;
const unsigned kMoneyText = 10052;
const unsigned kSeparatorText = 10090;
const char* const kCurrencyIconFolder = "mainresource/icon/beCurrent/";

VipModel* g_instance = nullptr;

uint32_t unsignedAttribute(tinyxml2::XMLElement* row, const char* name) {
    return static_cast<uint32_t>(getNodePropForInt(row, name));
}

void readAwards(tinyxml2::XMLElement* row, int count, std::vector<VipModel::AwardUnit>& awards) {
    for (int i = 1; i <= count; ++i) {
        VipModel::AwardUnit unit;
        unit.type = getNumberedProp(row, "type_%d", i);
        unit.value = getNumberedProp(row, "value_%d", i);
        unit.size = getNumberedProp(row, "size_%d", i);
        awards.push_back(unit);
    }
}

// "name*size"; the tables' counts read as unsigned, the held cards' as signed.
std::string counted(const std::string& name, uint32_t size) { return name + "*" + std::to_string(size); }
std::string countedSigned(const std::string& name, int size) { return name + "*" + std::to_string(size); }

// The integer under the key; false when the dictionary has none.
bool integerAt(engine::CCDictionary* dictionary, const char* key, int& value) {
    auto* number = dynamic_cast<engine::CCInteger*>(dictionary->objectForKey(key));
    if (!number) return false;
    value = number->getValue();
    return true;
}

void appendPiece(std::string& text, const std::string& piece) {
    if (!text.empty()) text += QorvLanguage::getInstance()->getText(kSeparatorText);
    text += piece;
}

// "name*size" of each entry of the list whose thing the name function finds.
template <class NameOf>
void appendUnits(std::string& text, engine::CCDictionary* rewards, const char* key, NameOf nameOf) {
    auto* units = dynamic_cast<engine::CCArray*>(rewards->objectForKey(key));
    if (!units) return;
    for (unsigned i = 0; i < units->count(); ++i) {
        auto* unit = dynamic_cast<engine::CCDictionary*>(units->objectAtIndex(i));
        int id = 0, size = 0;
        std::string name;
        if (!unit || !integerAt(unit, "id", id) || !integerAt(unit, "size", size)) continue;
        if (!nameOf(uint32_t(id), name)) continue;
        appendPiece(text, countedSigned(name, size));
    }
}

}  // namespace

VipModel::VipCfg* VipModel::VipCfg::create() { return engine::ccFinishCreate(new VipCfg(), true); }

VipModel::VipShopItemCfg* VipModel::VipShopItemCfg::create() {
    return engine::ccFinishCreate(new VipShopItemCfg(), true);
}

VipModel* VipModel::getInstance() {
    if (!g_instance) {
        g_instance = new VipModel();
        std::atexit(&VipModel::destroyInstance);
    }
    return g_instance;
}

void VipModel::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

VipModel::VipModel() { loadConfig(); }

VipModel::~VipModel() {
    clearVipCfgs();
    clearShopItemCfgs();
}

void VipModel::clearVipCfgs() {
    for (auto& entry : m_vipCfgs) entry.second->release();
    m_vipCfgs.clear();
}

void VipModel::clearShopItemCfgs() {
    for (auto& entry : m_shopItemCfgs) entry.second->release();
    m_shopItemCfgs.clear();
    m_shopItemIdsByTag.clear();
}

void VipModel::loadConfig() {
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    loadVipInfo(files->fullPathForFilename("zconfig/vip_info.xml").c_str());
    loadVipStoreInfo(files->fullPathForFilename("zconfig/vip_store_info.xml").c_str());
}

bool VipModel::loadVipInfo(const char* path) {
    if (!path || !*path) return false;
    std::vector<VipCfg*> rows;
    const int read = readTableFile(path, kTableSilent, [&rows](tinyxml2::XMLElement* row) {
        VipCfg* cfg = VipCfg::create();
        cfg->id = unsignedAttribute(row, "id");
        cfg->needRecharge = unsignedAttribute(row, "need_recharge");
        const IntAttribute<VipCfg> numbers[] = {
            {"energy_count", &VipCfg::energyCount},
            {"physical_count", &VipCfg::physicalCount},
            {"arena_count", &VipCfg::arenaCount},
            {"arena_cool_down", &VipCfg::arenaCoolDown},
            {"loot_rate", &VipCfg::lootRate},
            {"plunder_enemy_count", &VipCfg::plunderEnemyCount},
            {"dead_battle_buff", &VipCfg::deadBattleBuff},
            {"role_alk_def", &VipCfg::roleAlkDef},
            {"donate_count", &VipCfg::donateCount},
            {"physical_extra", &VipCfg::physicalExtra},
            {"slot_extra", &VipCfg::slotExtra},
            {"free_reset_dungeon_count", &VipCfg::freeResetDungeonCount},
            {"max_card_size", &VipCfg::maxCardSize},
            {"rouge_count", &VipCfg::rougeCount},
            {"love_pilles_count", &VipCfg::lovePillesCount},
            {"gauntlet_count", &VipCfg::gauntletCount},
            {"battle_token_count", &VipCfg::battleTokenCount},
        };
        readIntAttributes(row, *cfg, numbers);
        cfg->desc = getNodePropForChar(row, "desc");
        readAwards(row, 2, cfg->awards);
        cfg->retain();
        rows.push_back(cfg);
    });
    if (!read) return false;
    clearVipCfgs();
    for (VipCfg* cfg : rows) {
        auto found = m_vipCfgs.find(cfg->id);
        if (found != m_vipCfgs.end()) {
            found->second->release();
            found->second = cfg;
        } else {
            m_vipCfgs[cfg->id] = cfg;
        }
    }
    return true;
}

bool VipModel::loadVipStoreInfo(const char* path) {
    if (!path || !*path) return false;
    std::vector<VipShopItemCfg*> rows;
    const int read = readTableFile(path, kTableSilent, [&rows](tinyxml2::XMLElement* row) {
        VipShopItemCfg* cfg = VipShopItemCfg::create();
        cfg->id = unsignedAttribute(row, "id");
        cfg->tag = unsignedAttribute(row, "tag");
        cfg->vipLevel = unsignedAttribute(row, "vip_level");
        cfg->priceType = 1;
        cfg->srcPrice = getNodePropForInt(row, "src_price");
        cfg->newPrice = getNodePropForInt(row, "new_price");
        cfg->maxBuyCount = getNodePropForInt(row, "max_buy_count");
        if (cfg->maxBuyCount == 0) cfg->maxBuyCount = 1;
        cfg->iconPath = getRowResourcePath(row, "icon", "icon/beCurrent", "png");
        cfg->title = getNodePropForChar(row, "title");
        cfg->desc = getNodePropForChar(row, "desc");
        readAwards(row, 5, cfg->awards);
        cfg->retain();
        rows.push_back(cfg);
    });
    if (!read) return false;
    clearShopItemCfgs();
    for (VipShopItemCfg* cfg : rows) {
        auto found = m_shopItemCfgs.find(cfg->id);
        if (found != m_shopItemCfgs.end()) {
            found->second->release();
            found->second = cfg;
        } else {
            m_shopItemCfgs[cfg->id] = cfg;
        }
    }
    for (const auto& entry : m_shopItemCfgs) m_shopItemIdsByTag[entry.second->tag].push_back(entry.first);
    return true;
}

VipModel::VipCfg* VipModel::getVipCfg(uint32_t level) const {
    auto found = m_vipCfgs.find(level);
    return found == m_vipCfgs.end() ? nullptr : found->second;
}

engine::CCArray* VipModel::getVipCfgs() const {
    engine::CCArray* rows = engine::CCArray::create();
    for (const auto& entry : m_vipCfgs) rows->addObject(entry.second);
    return rows;
}

const VipModel::VipCfg* VipModel::playerRow() const {
    return getVipCfg(static_cast<uint32_t>(DataManager::getInstance()->getRoleInfo().vip));
}

int VipModel::getEnergyCount() const { return playerRow() ? playerRow()->energyCount : 0; }
int VipModel::getPhysicalCount() const { return playerRow() ? playerRow()->physicalCount : 0; }
int VipModel::getDonateCount() const { return playerRow() ? playerRow()->donateCount : 0; }
int VipModel::getRougeCount() const { return playerRow() ? playerRow()->rougeCount : 0; }
int VipModel::getLovePillesCount() const { return playerRow() ? playerRow()->lovePillesCount : 0; }
int VipModel::getGauntletCount() const { return playerRow() ? playerRow()->gauntletCount : 0; }
int VipModel::getBattleTokenCount() const { return playerRow() ? playerRow()->battleTokenCount : 0; }
int VipModel::getRoleAlkDef() const { return playerRow() ? playerRow()->roleAlkDef : 0; }

int VipModel::getRoleAttackDefenceExtra(int vip) const {
    const VipCfg* row = vip < 0 ? nullptr : getVipCfg(static_cast<uint32_t>(vip));
    return row ? row->roleAlkDef : 0;
}

int VipModel::getPhysicalExtra() const { return playerRow() ? playerRow()->physicalExtra : 0; }

int VipModel::getItemExtraUseCount(const GameItemCfg* item) const {
    if (!item) return 0;
    return getItemExtraUseCountOfType(static_cast<uint32_t>(DataManager::getInstance()->getRoleInfo().vip), item->type);
}

int VipModel::getItemExtraUseCountOfType(uint32_t level, int itemType) const {
    const VipCfg* row = getVipCfg(level);
    if (!row) return 0;
    switch (itemType) {
        case 1:
            return row->energyCount;
        case 2:
            return row->physicalCount;
        case 14:
            return row->donateCount;
        case 18:
            return row->lovePillesCount;
        case 19:
            return row->rougeCount;
        case 20:
            return row->gauntletCount;
        case 21:
            return row->battleTokenCount;
        default:
            return 0;
    }
}

int VipModel::getVipShopItemCountByTag(uint32_t tag) const {
    auto found = m_shopItemIdsByTag.find(tag);
    return found == m_shopItemIdsByTag.end() ? 0 : static_cast<int>(found->second.size());
}

VipModel::VipShopItemCfg* VipModel::getVipShopItemCfgByTag(uint32_t tag, uint32_t index) const {
    auto ids = m_shopItemIdsByTag.find(tag);
    if (ids == m_shopItemIdsByTag.end() || index >= ids->second.size()) return nullptr;
    auto id = ids->second.begin();
    std::advance(id, index);
    auto found = m_shopItemCfgs.find(*id);
    return found == m_shopItemCfgs.end() ? nullptr : found->second;
}

void VipModel::setShopTime(uint64_t start, uint64_t end) {
    m_shopStartTime = start;
    m_shopEndTime = end;
}

bool VipModel::updateVipStatus(const brel::S2C_VipStatus& message) {
    if (message.ret() != 0) return false;
    m_status.update(message);
    Payloads::post<kVipStatusChanged>(nullptr, nullptr, false, &m_status);
    return true;
}

void VipModel::resetStatus() {
    m_status.reset();
    m_shopStartTime = m_shopEndTime = 0;
}

VipModel::AwardShowInfo VipModel::getAwardShowInfo(const AwardUnit& award) {
    QorvLanguage* words = QorvLanguage::getInstance();
    ConfigDataManager* config = ConfigDataManager::getInstance();
    AwardShowInfo show;
    switch (award.type) {
        case 1:
            show.icon = std::string(kCurrencyIconFolder) + "1.png";
            show.name = counted(words->getText(kGoldText), uint32_t(award.size));
            break;
        case 2:
            show.icon = std::string(kCurrencyIconFolder) + "2.png";
            show.name = counted(words->getText(kMoneyText), uint32_t(award.size));
            break;
        case 3:
            if (const HeroCfg* hero = config->getHeroCfg(static_cast<unsigned>(award.value)))
                show = {hero->icon_path, counted(hero->name, uint32_t(award.size)),
                        CardAttributeUnit::getSmallCardBgByStar(hero->star)};
            break;
        case 4:
            if (const EquipmentCfg* equipment = config->getEquipmentCfg(static_cast<unsigned>(award.value)))
                show = {equipment->icon_path, counted(equipment->name, uint32_t(award.size)),
                        CardAttributeUnit::getSmallCardBgByStar(equipment->star)};
            break;
        case 5:
            if (const GameItemCfg* item = config->getGameItemCfg(award.value))
                show = {item->icon_path, counted(item->name, uint32_t(award.size)), ""};
            break;
        case 6:
            if (const DropInfoData::DropData* drop = DropInfoData::getInstance()->getDropData(award.value))
                show = {std::string(kCurrencyIconFolder) + "21.png", drop->name, ""};
            break;
        default:
            break;
    }
    return show;
}

std::string VipModel::getAwardListText(engine::CCDictionary* rewards) {
    std::string text;
    if (!rewards) return text;
    QorvLanguage* words = QorvLanguage::getInstance();
    int amount = 0;
    if (integerAt(rewards, "gold", amount) && amount != 0) text += counted(words->getText(kGoldText), uint32_t(amount));
    if (integerAt(rewards, "money", amount) && amount != 0)
        appendPiece(text, counted(words->getText(kMoneyText), uint32_t(amount)));
    DataManager* data = DataManager::getInstance();
    appendUnits(text, rewards, "knights", [data](uint32_t id, std::string& name) {
        const KnightInfo* card = data->findKnightById(id);
        if (!card || !card->cfg) return false;
        name = card->cfg->name;
        return true;
    });
    appendUnits(text, rewards, "equipments", [data](uint32_t id, std::string& name) {
        const EquipmentInfo* card = data->findEquipmentById(id);
        if (!card || !card->cfg) return false;
        name = card->cfg->name;
        return true;
    });
    appendUnits(text, rewards, "items", [data](uint32_t id, std::string& name) {
        DataManager::Item item = data->findItemById(id);
        if (!item || !item->cfg) return false;
        name = item->cfg->name;
        return true;
    });
    return text;
}
