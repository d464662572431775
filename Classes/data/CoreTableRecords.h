#ifndef CLASSES_DATA_CORETABLERECORDS_H
#define CLASSES_DATA_CORETABLERECORDS_H

#include <string>
#include <vector>

#include "cocoa/CCObject.h"

// Rows of the core tables held by ConfigDataManager. Fields carry the names of their attributes.

struct RoleCfg {
    int id = 0;
    int level = 0;
    int max_exp = 0;
    int energy_recover_duration = 0;
    int max_energy = 0;
    int physical_recover_duration = 0;
    int max_physical = 0;
    int max_slot_size = 0;
    int attack = 0;
    int defend = 0;
    int max_play_times = 0;
};

// The shape shared by knights, equipment, skills and equipment buffs; card_type tells which.
struct CardCfg {
    virtual ~CardCfg() = default;

    int id = 0;
    int card_type = 0;
    std::string name;
    int star = 0;
    int max_level = 0;
    std::string comment;
    int init_exp = 0;
    int exp_growth = 0;
    int sacrifice_exp = 0;
    int sacrifice_cost = 0;
    int icon = 0;
    std::string icon_path;
    std::string pic_path;
    std::string other1_path;
    int advance_card_size = 0;
    int advance_prop_size = 0;
    int max_advance_count = 0;
    int advance_icon = 0;
    int advance_info_id = 0;
    int advance_code = 0;
};

const int kCardTypeKnight = 0;
const int kCardTypeSkill = 5;
const int kCardTypeEquipBuff = 6;

struct HeroCfg : CardCfg {
    int faction = 0;
    int init_min_attack = 0;
    int min_attack_growth = 0;
    int init_max_attack = 0;
    int max_attack_growth = 0;
    int init_min_defend = 0;
    int min_defend_growth = 0;
    int init_max_defend = 0;
    int max_defend_growth = 0;
    float coefficient = 0.0f;
    int association_info_id_1 = 0;
    int association_info_id_2 = 0;
    int association_info_id_3 = 0;
    int association_info_id_4 = 0;
    int association_info_id_5 = 0;
    int skill_info_id_1 = 0;
    int skill_info_id_2 = 0;
    int stren_skill_1 = 0;
    int stren_skill_2 = 0;
    int stren_skill_3 = 0;
};

struct EquipmentCfg : CardCfg {
    int value_type = 0;
    int value = 0;
    int value_growth = 0;
};

struct SkillCfg : CardCfg {
    int target_type = 0;
    int target_faction = 0;
    int target_size = 0;
    int type_1 = 0;
    int value_1 = 0;
    int type_2 = 0;
    int value_2 = 0;
    int level = 0;
    int type = 0;
};

struct EquipBuffCfg : SkillCfg {};

struct AssociationCfg {
    int id = 0;
    std::string name;
    int info_type = 0;
    std::vector<int> info_values;
    int type_1 = 0;
    int value_1 = 0;
    int type_2 = 0;
    int value_2 = 0;
};

// One line-up extension.
struct AddKnightNumCfg {
    int id = 0;
    int add_knight_size = 0;
    int needed_role_level = 0;
    int needed_friend_size = 0;
};

struct TaskCfg {
    int id = 0;
    std::string name;
    std::string desc;
    std::string mapname_path;
    std::string map_path;
    int child_id = 0;
    int chapter_id = 0;
    int front_task_id = 0;
    int complete_type = 0;
    int complete_val = 0;
    int consumption_type = 0;
    int consumption_val = 0;
    int award_type_1 = 0;
    int award_val_1 = 0;
    int award_type_2 = 0;
    int award_val_2 = 0;
    int award_type_3 = 0;
    int award_val_3 = 0;
    int special_award_type = 0;
    int special_award_val = 0;
};

struct TreasureBoxCfg {
    int id = 0;
    int type = 0;
    int value = 0;
};

// A new autoreleased row with its initial values.
template <typename Row>
Row* createTableRow() {
    return engine::ccFinishCreate(new Row(), true);
}

// Base of the owned items and the shop goods.
class ItemCfg : public engine::CCObject {
public:
    int id = 0;
    int item_kind = 0;
    std::string name;
    int price_type = -1;
    int price = 0;
    int price_type_2 = -1;
    int price_2 = 0;
    int price_3 = 0;
    int price_4 = 0;
    std::string comment;
    std::string icon_path;
    int open_level = -1;
    int sept_open_level = -1;
    bool is_show = false;
    bool is_sept_show = false;
    bool is_soul_show = false;
    bool is_score_show = false;
    bool is_stack = false;
    int max_stack_size = 1;
    bool is_use = false;
    bool is_purchase = false;
    int type = -1;
    int value = 0;
    int max_use = 0;
    int label = 0;
    bool is_hide_cd = false;
};

class GameItemCfg : public ItemCfg {
public:
    static GameItemCfg* create() { return createTableRow<GameItemCfg>(); }

    std::string card_path;
    int star = 1;
};

class SaleItemCfg : public ItemCfg {
public:
    static SaleItemCfg* create() { return createTableRow<SaleItemCfg>(); }

    int tag = -1;
    int sale_type = -1;
    int value_2 = 0;
    int value_1 = -1;
};

class ExchangeCardCfg : public engine::CCObject {
public:
    static ExchangeCardCfg* create() { return createTableRow<ExchangeCardCfg>(); }

    int id = 0;
    int star = 0;
    int type = 0;
    int fragment_id = 0;
    int value_1 = 0;
    int value_2 = 0;
    int box_id = 0;
};

class RechargeCfg : public engine::CCObject {
public:
    static RechargeCfg* create() { return createTableRow<RechargeCfg>(); }

    int id = 0;
    int app_id = 0;
    std::string product_id;
    int amount = 0;
    int recharge_gold = 0;
    int gift_gold = 0;
};

class MapCfg : public engine::CCObject {
public:
    static MapCfg* create() { return createTableRow<MapCfg>(); }

    int id = 0;
    std::string name;
    std::string bg_path;
    std::string mapname_path;
    std::string icon_path;
    int front_map_id = 0;
};

class ChapterCfg : public engine::CCObject {
public:
    static ChapterCfg* create() { return createTableRow<ChapterCfg>(); }

    int id = 0;
    int chapter = 0;
    std::string name;
    std::string desc;
    int task_number = 0;
    int map_id = 0;
    int front_chapter_id = 0;
};

class AwardCfg : public engine::CCObject {
public:
    static AwardCfg* create() { return createTableRow<AwardCfg>(); }

    int id = 0;
    int type = 0;
    int process_type = 0;
    int process_value = 0;
    bool is_loop = false;
    bool is_delete = false;
    int limit_type = 0;
    int limit_value = 0;
    std::string comment0;
    std::string comment1;
    std::string comment2;
    std::string pic_path;
};

class CardGroupCfg : public engine::CCObject {
public:
    static CardGroupCfg* create() { return createTableRow<CardGroupCfg>(); }

    int id = 0;
    int group_type = 0;
    std::vector<unsigned> values;
};

#endif
