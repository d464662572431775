#include "ConfigDataManager.h"

#include "BlackWords.h"
#include "DropInfoData.h"
#include "TableFile.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"

#include <cstdlib>

using engine::CCDictionary;
using tinyxml2::XMLElement;

namespace {

ConfigDataManager* g_instance = nullptr;

const char* kBlackWordsFile = "zconfig/blackwords.txt";
const char* kDropFile = "zconfig/drop_info.xml";

using Reader = int (ConfigDataManager::*)(const std::string&);

struct CoreFile {
    const char* name;
    Reader reader;
};

const CoreFile kCoreFiles[] = {
    {"zconfig/role_info.xml", &ConfigDataManager::loadRoleCfgs},
    {"zconfig/knight_info.xml", &ConfigDataManager::loadHeroCfgs},
    {"zconfig/equipment_info.xml", &ConfigDataManager::loadEquipmentCfgs},
    {"zconfig/association_info.xml", &ConfigDataManager::loadAssociationCfgs},
    {"zconfig/skill_info.xml", &ConfigDataManager::loadSkillCfgs},
    {"zconfig/equip_buff_info.xml", &ConfigDataManager::loadEquipBuffCfgs},
    {"zconfig/sale_item_info.xml", &ConfigDataManager::loadSaleItemCfgs},
    {"zconfig/item_info.xml", &ConfigDataManager::loadGameItemCfgs},
    {"zconfig/addnum_info.xml", &ConfigDataManager::loadAddKnightNumCfgs},
    {"zconfig/exchange_info.xml", &ConfigDataManager::loadExchangeCardCfgs},
    {"zconfig/recharge_info.xml", &ConfigDataManager::loadRechargeCfgs},
    {"zconfig/task_info.xml", &ConfigDataManager::loadTaskCfgs},
    {"zconfig/map_info.xml", &ConfigDataManager::loadMapCfgs},
    {"zconfig/chapter_info.xml", &ConfigDataManager::loadChapterCfgs},
    {"zconfig/award_info.xml", &ConfigDataManager::loadAwardCfgs},
    {"zconfig/group_info.xml", &ConfigDataManager::loadCardGroupCfgs},
    {"zconfig/treasure_box_info.xml", &ConfigDataManager::loadTreasureBoxCfgs},
};

int prop(XMLElement* row, const char* name) { return getNodePropForInt(row, name); }

std::string text(XMLElement* row, const char* name) { return getNodePropForChar(row, name); }

// The fields every card table reads: name, comment and the two images of the folder kind.
void readCardLook(XMLElement* row, CardCfg& cfg, const std::string& kind) {
    cfg.id = prop(row, "id");
    cfg.name = text(row, "name");
    cfg.comment = text(row, "comment");
    cfg.icon_path = getRowResourcePath(row, "icon", ("icon/" + kind).c_str(), "png.mine");
    cfg.pic_path = getRowResourcePath(row, "pic", ("pic/" + kind).c_str(), "png.mine");
}

// The fields that knights and equipment share; the advance attributes differ by kind.
void readCardStats(XMLElement* row, CardCfg& cfg, const std::string& kind) {
    readCardLook(row, cfg, kind);
    cfg.star = prop(row, "star");
    cfg.max_level = prop(row, "max_level");
    cfg.init_exp = prop(row, "init_exp");
    cfg.exp_growth = prop(row, "exp_growth");
    cfg.sacrifice_exp = prop(row, "sacrifice_exp");
    cfg.sacrifice_cost = prop(row, "sacrifice_cost");
    cfg.icon = prop(row, "icon");
    cfg.other1_path = getRowResourcePath(row, "other1", ("other1/" + kind).c_str(), "png.mine");
}

void readSkill(XMLElement* row, SkillCfg& cfg, int cardType) {
    cfg.card_type = cardType;
    readCardLook(row, cfg, "skill");
    cfg.target_type = prop(row, "target_type");
    cfg.target_faction = prop(row, "target_faction");
    cfg.target_size = prop(row, "target_size");
    cfg.type_1 = prop(row, "type_1");
    cfg.value_1 = prop(row, "value_1");
    cfg.type_2 = prop(row, "type_2");
    cfg.value_2 = prop(row, "value_2");
    cfg.level = prop(row, "level");
}

// The attributes that the owned items and the shop goods share.
void readItem(XMLElement* row, ItemCfg& cfg) {
    cfg.id = prop(row, "id");
    cfg.name = text(row, "name");
    cfg.price_type = prop(row, "price_type");
    cfg.price = prop(row, "price");
    cfg.price_type_2 = prop(row, "price_type_2");
    cfg.price_2 = prop(row, "price_2");
    cfg.price_3 = prop(row, "price_3");
    cfg.price_4 = prop(row, "price_4");
    cfg.comment = text(row, "comment");
    cfg.icon_path = getRowResourcePath(row, "icon", "icon/item", "png.mine");
    cfg.open_level = prop(row, "open_level");
    cfg.sept_open_level = prop(row, "sept_open_level");
    cfg.is_show = getNodePropForFlag(row, "is_show");
    cfg.is_sept_show = getNodePropForFlag(row, "is_sept_show");
    cfg.is_soul_show = getNodePropForFlag(row, "is_soul_show");
    cfg.is_score_show = getNodePropForFlag(row, "is_score_show");
}

void readItemTail(XMLElement* row, ItemCfg& cfg) {
    cfg.label = prop(row, "label");
    cfg.is_hide_cd = getNodePropForFlag(row, "is_hide_cd");
}

template <typename Row>
Row* findInDictionary(CCDictionary* dictionary, int id) {
    return dictionary ? dynamic_cast<Row*>(dictionary->objectForKey(id)) : nullptr;
}

}  // namespace

ConfigDataManager* ConfigDataManager::getInstance() {
    if (!g_instance) {
        g_instance = new ConfigDataManager();
        std::atexit(&ConfigDataManager::destroyInstance);
    }
    return g_instance;
}

void ConfigDataManager::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

ConfigDataManager::ConfigDataManager()
    : loaded_(false), saleItems_(nullptr), gameItems_(nullptr), recharges_(nullptr), exchanges_(nullptr) {}

ConfigDataManager::~ConfigDataManager() {
    CC_SAFE_RELEASE(saleItems_);
    CC_SAFE_RELEASE(gameItems_);
    CC_SAFE_RELEASE(recharges_);
    CC_SAFE_RELEASE(exchanges_);
}

std::vector<std::string> ConfigDataManager::getConfigFileList() {
    std::vector<std::string> files{kBlackWordsFile};
    for (const CoreFile& file : kCoreFiles) files.push_back(file.name);
    files.push_back(kDropFile);
    return files;
}

int ConfigDataManager::loadConfigFile(const std::string& name) {
    for (const CoreFile& file : kCoreFiles)
        if (name == file.name)
            return (this->*file.reader)(engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(file.name));
    if (name == kBlackWordsFile) return loadBlackWords(name.c_str());
    if (name == kDropFile) {
        DropInfoData::getInstance()->load(false);
        return 1;
    }
    engine::CCLogError("error xml file can't parse------------------------------");
    return 0;
}

void ConfigDataManager::renewDictionary(CCDictionary*& dictionary) {
    CC_SAFE_RELEASE(dictionary);
    dictionary = CCDictionary::create();
    dictionary->retain();
}

int ConfigDataManager::loadRoleCfgs(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new RoleCfg();
        cfg->id = prop(row, "id");
        cfg->level = prop(row, "level");
        cfg->max_exp = prop(row, "max_exp");
        cfg->energy_recover_duration = prop(row, "energy_recover_duration");
        cfg->max_energy = prop(row, "max_energy");
        cfg->physical_recover_duration = prop(row, "physical_recover_duration");
        cfg->max_physical = prop(row, "max_physical");
        cfg->max_slot_size = prop(row, "max_slot_size");
        cfg->attack = prop(row, "attack");
        cfg->defend = prop(row, "defend");
        cfg->max_play_times = prop(row, "max_play_times");
        roles_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadHeroCfgs(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new HeroCfg();
        cfg->card_type = kCardTypeKnight;
        readCardStats(row, *cfg, "knight");
        cfg->advance_card_size = prop(row, "reincarnate_knight_size");
        cfg->advance_prop_size = prop(row, "reincarnate_prop_size");
        cfg->max_advance_count = prop(row, "max_reincarnate_count");
        cfg->advance_icon = prop(row, "reincarnate_icon");
        cfg->advance_info_id = prop(row, "reincarnate_knight_info_id");
        cfg->advance_code = prop(row, "reincarnate_code");
        cfg->faction = prop(row, "faction");
        cfg->init_min_attack = prop(row, "init_min_attack");
        cfg->min_attack_growth = prop(row, "min_attack_growth");
        cfg->init_max_attack = prop(row, "init_max_attack");
        cfg->max_attack_growth = prop(row, "max_attack_growth");
        cfg->init_min_defend = prop(row, "init_min_defend");
        cfg->min_defend_growth = prop(row, "min_defend_growth");
        cfg->init_max_defend = prop(row, "init_max_defend");
        cfg->max_defend_growth = prop(row, "max_defend_growth");
        cfg->coefficient = getNodePropForFloat(row, "coefficient");
        cfg->association_info_id_1 = prop(row, "association_info_id_1");
        cfg->association_info_id_2 = prop(row, "association_info_id_2");
        cfg->association_info_id_3 = prop(row, "association_info_id_3");
        cfg->association_info_id_4 = prop(row, "association_info_id_4");
        cfg->association_info_id_5 = prop(row, "association_info_id_5");
        cfg->skill_info_id_1 = prop(row, "skill_info_id_1");
        cfg->skill_info_id_2 = prop(row, "skill_info_id_2");
        cfg->stren_skill_1 = prop(row, "stren_skill_1");
        cfg->stren_skill_2 = prop(row, "stren_skill_2");
        cfg->stren_skill_3 = prop(row, "stren_skill_3");
        heroes_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadEquipmentCfgs(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new EquipmentCfg();
        cfg->card_type = prop(row, "type");
        readCardStats(row, *cfg, "equip");
        cfg->advance_card_size = prop(row, "compound_equipment_size");
        cfg->advance_prop_size = prop(row, "compound_prop_size");
        cfg->advance_icon = prop(row, "compound_icon");
        cfg->advance_info_id = prop(row, "compound_equipment_info_id");
        cfg->advance_code = prop(row, "compound_code");
        cfg->value_type = prop(row, "value_type");
        cfg->value = prop(row, "value");
        cfg->value_growth = prop(row, "value_growth");
        equipment_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadAssociationCfgs(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new AssociationCfg();
        cfg->id = prop(row, "id");
        cfg->name = text(row, "name");
        cfg->info_type = prop(row, "info_type");
        for (int n = 1; n <= 5; ++n)
            if (const int value = getNumberedProp(row, "info_value_%d", n)) cfg->info_values.push_back(value);
        cfg->type_1 = prop(row, "type_1");
        cfg->value_1 = prop(row, "value_1");
        cfg->type_2 = prop(row, "type_2");
        cfg->value_2 = prop(row, "value_2");
        associations_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadSkillCfgs(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new SkillCfg();
        readSkill(row, *cfg, kCardTypeSkill);
        cfg->type = prop(row, "type");
        skills_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadEquipBuffCfgs(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new EquipBuffCfg();
        readSkill(row, *cfg, kCardTypeEquipBuff);
        equipBuffs_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadSaleItemCfgs(const std::string& path) {
    if (path.empty()) return 0;
    renewDictionary(saleItems_);
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        SaleItemCfg* cfg = SaleItemCfg::create();
        cfg->item_kind = 2;
        readItem(row, *cfg);
        cfg->max_stack_size = 0;
        cfg->is_use = false;
        cfg->is_purchase = true;
        cfg->max_use = 0;
        readItemTail(row, *cfg);
        cfg->tag = prop(row, "tag");
        cfg->sale_type = prop(row, "type");
        cfg->value_2 = prop(row, "value_2");
        cfg->value_1 = prop(row, "value_1");
        saleItems_->setObject(cfg, cfg->id);
    });
}

int ConfigDataManager::loadGameItemCfgs(const std::string& path) {
    if (path.empty()) return 0;
    renewDictionary(gameItems_);
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        GameItemCfg* cfg = GameItemCfg::create();
        cfg->item_kind = 1;
        readItem(row, *cfg);
        cfg->is_stack = getNodePropForFlag(row, "is_stack");
        cfg->max_stack_size = prop(row, "max_stack_size");
        cfg->is_use = getNodePropForFlag(row, "is_use");
        cfg->is_purchase = getNodePropForFlag(row, "is_purchase");
        cfg->type = prop(row, "type");
        cfg->value = prop(row, "value");
        cfg->max_use = prop(row, "max_use");
        readItemTail(row, *cfg);
        cfg->card_path = getRowResourcePath(row, "card", "pic/item", "png.mine");
        cfg->star = prop(row, "star");
        gameItems_->setObject(cfg, cfg->id);
    });
}

int ConfigDataManager::loadAddKnightNumCfgs(const std::string& path) {
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new AddKnightNumCfg();
        cfg->id = prop(row, "id");
        cfg->add_knight_size = prop(row, "add_knight_size");
        cfg->needed_role_level = prop(row, "needed_role_level");
        cfg->needed_friend_size = prop(row, "needed_friend_size");
        extensions_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadExchangeCardCfgs(const std::string& path) {
    // Rows go to a new dictionary that replaces the old one only once the file was read.
    CCDictionary* rows = CCDictionary::create();
    const int read = readTableFile(path, kTableSilent, [rows](XMLElement* row) {
        ExchangeCardCfg* cfg = ExchangeCardCfg::create();
        cfg->id = prop(row, "id");
        cfg->star = prop(row, "star");
        cfg->type = prop(row, "type");
        cfg->fragment_id = prop(row, "fragment_id");
        cfg->value_1 = prop(row, "value_1");
        cfg->value_2 = prop(row, "value_2");
        cfg->box_id = prop(row, "box_id");
        rows->setObject(cfg, cfg->id);
    });
    if (read) {
        rows->retain();
        CC_SAFE_RELEASE(exchanges_);
        exchanges_ = rows;
    }
    return read;
}

int ConfigDataManager::loadRechargeCfgs(const std::string& path) {
    if (path.empty()) return 0;
    renewDictionary(recharges_);
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        RechargeCfg* cfg = RechargeCfg::create();
        cfg->id = prop(row, "id");
        cfg->app_id = prop(row, "app_id");
        cfg->product_id = text(row, "product_id");
        cfg->amount = prop(row, "amount");
        cfg->recharge_gold = prop(row, "recharge_gold");
        cfg->gift_gold = prop(row, "gift_gold");
        recharges_->setObject(cfg, cfg->id);
    });
}

int ConfigDataManager::loadTaskCfgs(const std::string& path) {
    if (path.empty()) return 0;
    tasks_.clear();
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new TaskCfg();
        cfg->id = prop(row, "id");
        cfg->name = text(row, "name");
        cfg->desc = text(row, "desc");
        cfg->mapname_path = getRowResourcePath(row, "map_name", "mapname", "png.mine");
        cfg->map_path = getRowResourcePath(row, "map_name", "map", "png.mine");
        cfg->child_id = prop(row, "child_id");
        cfg->chapter_id = prop(row, "chapter_id");
        cfg->front_task_id = prop(row, "front_task_id");
        cfg->complete_type = prop(row, "complete_type");
        cfg->complete_val = prop(row, "complete_val");
        cfg->consumption_type = prop(row, "consumption_type");
        cfg->consumption_val = prop(row, "consumption_val");
        cfg->award_type_1 = prop(row, "award_type_1");
        cfg->award_val_1 = prop(row, "award_val_1");
        cfg->award_type_2 = prop(row, "award_type_2");
        cfg->award_val_2 = prop(row, "award_val_2");
        cfg->award_type_3 = prop(row, "award_type_3");
        cfg->award_val_3 = prop(row, "award_val_3");
        cfg->special_award_type = prop(row, "special_award_type");
        cfg->special_award_val = prop(row, "special_award_val");
        tasks_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadMapCfgs(const std::string& path) {
    if (path.empty()) return 0;
    maps_.clear();
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        MapCfg* cfg = MapCfg::create();
        cfg->id = prop(row, "id");
        cfg->name = text(row, "name");
        cfg->bg_path = getRowResourcePath(row, "icon", "bg", "jpg.mine");
        cfg->mapname_path = getRowResourcePath(row, "mapname", "mapname", "png.mine");
        cfg->icon_path = getRowResourcePath(row, "icon", "icon/task", "png.mine");
        cfg->front_map_id = prop(row, "front_map_id");
        maps_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadChapterCfgs(const std::string& path) {
    if (path.empty()) return 0;
    chapters_.clear();
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        ChapterCfg* cfg = ChapterCfg::create();
        cfg->id = prop(row, "id");
        cfg->chapter = prop(row, "chapter");
        cfg->name = text(row, "name");
        cfg->desc = text(row, "desc");
        cfg->task_number = prop(row, "task_number");
        cfg->map_id = prop(row, "map_id");
        cfg->front_chapter_id = prop(row, "front_chapter_id");
        chapters_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadAwardCfgs(const std::string& path) {
    if (path.empty()) return 0;
    awards_.clear();
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        AwardCfg* cfg = AwardCfg::create();
        cfg->id = prop(row, "id");
        cfg->type = prop(row, "type");
        cfg->process_type = prop(row, "process_type");
        cfg->process_value = prop(row, "process_value");
        cfg->is_loop = getNodePropForFlag(row, "is_loop");
        cfg->is_delete = getNodePropForFlag(row, "is_delete");
        cfg->limit_type = prop(row, "limit_type");
        cfg->limit_value = prop(row, "limit_value");
        cfg->comment0 = text(row, "comment0");
        cfg->comment1 = text(row, "comment1");
        cfg->comment2 = text(row, "comment2");
        cfg->pic_path = getRowResourcePath(row, "pic", "icon/item", "png.mine");
        awards_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadCardGroupCfgs(const std::string& path) {
    if (path.empty()) return 0;
    cardGroups_.clear();
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        CardGroupCfg* cfg = CardGroupCfg::create();
        cfg->id = prop(row, "id");
        cfg->group_type = prop(row, "group_type");
        for (int n = 1; n <= 15; ++n) {
            const int value = getNumberedProp(row, "value%d", n);
            if (value >= 1) cfg->values.push_back(static_cast<unsigned>(value));
        }
        cardGroups_.set(cfg->id, cfg);
    });
}

int ConfigDataManager::loadTreasureBoxCfgs(const std::string& path) {
    if (path.empty()) return 0;
    treasureBoxes_.clear();
    return readTableFile(path, kTableSilent, [this](XMLElement* row) {
        auto* cfg = new TreasureBoxCfg();
        cfg->id = prop(row, "id");
        cfg->type = prop(row, "type");
        cfg->value = prop(row, "value");
        treasureBoxes_.set(cfg->id, cfg);
    });
}

SaleItemCfg* ConfigDataManager::getSaleItemCfg(int id) const { return findInDictionary<SaleItemCfg>(saleItems_, id); }

GameItemCfg* ConfigDataManager::getGameItemCfg(int id) const { return findInDictionary<GameItemCfg>(gameItems_, id); }

ExchangeCardCfg* ConfigDataManager::getExchangeCardCfg(int id) const {
    return findInDictionary<ExchangeCardCfg>(exchanges_, id);
}

engine::CCArray* ConfigDataManager::getRechargeCfgsByAppId(int appId) const {
    engine::CCArray* offers = engine::CCArray::create();
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(recharges_, element) {
        auto* cfg = dynamic_cast<RechargeCfg*>(element->getObject());
        if (cfg && cfg->app_id == appId) offers->addObject(cfg);
    }
    return offers;
}
