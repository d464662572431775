#include "PresentationHelpers.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "ItemInfo.h"
#include "KnightInfo.h"
#include "QorvLanguage.h"
#include "brel.pb.h"
#include "tools/CCLabelAtlasExt.h"
#include "ServerTime.h"

#include <cstdio>
#include <cstdlib>

using namespace engine;

namespace {

const float kScreenWidth = 640;
const float kScreenHeight = 960;
const float kOffScreen = -20;
const int kFirstIconKnight = 128;
const int kIconKnights = 232;

const unsigned kSeptBossOtherState = 40047;
const unsigned kSeptBossState0 = 40048;
const unsigned kSeptBossState1 = 40049;
const unsigned kSeptBossInfoText = 40051;
const unsigned kSeptBossRankAward = 40070;
const unsigned kKillerAward = 40073;
const unsigned kSeptBossOpenCost = 40076;
const unsigned kWorldBossRankAward = 40209;
const unsigned kMoneyName = 10052;
const unsigned kSoulName = 10015;
const unsigned kGoldName = 10051;

const char* kDamageFont = "mainresource/battle/skill_value_attack.png.mine";
const unsigned kDamageFirstChar = '%';
const unsigned kDamageGlyphs = 21;

int reseededRand() {
    std::srand(unsigned(ServerTime::deviceNow()));
    return std::rand();
}

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// The first occurrence of the placeholder, once.
void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    const size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

std::string number(const char* format, long long value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// " name*size", or nothing when the name is not known.
std::string namedAward(const std::string* name, unsigned size) {
    if (!name) return std::string();
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, " %s*%u", name->c_str(), size);
    return buffer;
}

const std::string* itemName(unsigned id) {
    DataManager::Item item = DataManager::getInstance()->findItemById(id);
    return item && item->cfg ? &item->cfg->name : nullptr;
}

const std::string* knightName(unsigned id) {
    KnightInfo* knight = DataManager::getInstance()->findKnightById(id);
    return knight && knight->cfg ? &knight->cfg->name : nullptr;
}

const std::string* equipmentName(unsigned id) {
    EquipmentInfo* equipment = DataManager::getInstance()->findEquipmentById(id);
    return equipment && equipment->cfg ? &equipment->cfg->name : nullptr;
}

// The clan boss's money and item of one award part: "name" + money, then " item*size".
std::string septBossAward(bool hasMoney, unsigned money, bool hasItem, unsigned itemId, unsigned itemSize) {
    std::string award;
    if (hasMoney && money) award += text(kMoneyName) + number("%lld", money);
    if (hasItem && itemId) award += namedAward(itemName(itemId), itemSize);
    return award;
}

using AwardUnits = google::protobuf::RepeatedPtrField<brel::S2C_GetWorldBossBattleLastAward::AwardUnit>;

std::string worldBossAward(unsigned money, unsigned soul, unsigned gold, const AwardUnits& knights,
                           const AwardUnits& equipments, const AwardUnits& items) {
    std::string award;
    if (money) award += text(kMoneyName) + number("*%lld", money);
    if (soul) award += " " + text(kSoulName) + number("*%lld", soul);
    if (gold) award += " " + text(kGoldName) + number("*%lld", gold);
    for (const auto& unit : knights) award += namedAward(knightName(unit.id()), unit.size());
    for (const auto& unit : equipments) award += namedAward(equipmentName(unit.id()), unit.size());
    for (const auto& unit : items) award += namedAward(itemName(unit.id()), unit.size());
    return award;
}

}  // namespace

CCPoint randomEdgePoint(int edge) {
    const int r = reseededRand();
    switch (edge) {
        case 4:
            return CCPoint(float(r % int(kScreenWidth)), kOffScreen);
        case 2:
            return CCPoint(kScreenWidth, float(r % int(kScreenHeight)));
        case 1:
            return CCPoint(kOffScreen, float(r % int(kScreenHeight)));
        default:
            return CCPoint(float(r % int(kScreenWidth)), kScreenHeight);
    }
}

int randomEdge() {
    const unsigned v = unsigned(reseededRand()) % 100;
    return int(v / 25) + 1;
}

std::string randomKnightIconPath() {
    const unsigned id = unsigned(reseededRand() % kIconKnights + kFirstIconKnight);
    const HeroCfg* hero = ConfigDataManager::getInstance()->getHeroCfg(id);
    return hero ? hero->icon_path : std::string();
}

CCLabelAtlasExt* createDamageNumberLabel(int n) {
    const std::string shown = number("-%lld", n);
    CCLabelAtlasExt* label = CCLabelAtlasExt::create(shown.c_str(), kDamageFont, kDamageFirstChar, kDamageGlyphs);
    if (label) label->setAnchorPoint(CCPoint(0.5f, 0.5f));
    return label;
}

std::string septBossStateText(int state) {
    return text(state == 0 ? kSeptBossState0 : state == 1 ? kSeptBossState1 : kSeptBossOtherState);
}

std::string septBossInfoText(int n) {
    std::string info = text(kSeptBossInfoText);
    replaceFirst(info, "#1#", number("%lld", n));
    return info;
}

std::string septBossLastAwardText(const brel::S2C_GetSeptBossBattleLastAward& reply) {
    std::string award = text(kSeptBossRankAward);
    replaceFirst(award, "#1#", number("%lld", reply.rank()));
    replaceFirst(award, "#2#",
                 septBossAward(reply.has_rank_money(), reply.rank_money(), reply.has_rank_item_id(),
                               reply.rank_item_id(), reply.rank_item_size()));
    if (reply.is_killer()) {
        std::string killer = text(kKillerAward);
        replaceFirst(killer, "#3#",
                     septBossAward(reply.has_kill_money(), reply.kill_money(), reply.has_kill_item_id(),
                                   reply.kill_item_id(), reply.kill_item_size()));
        award += killer;
    }
    return award;
}

std::string septBossOpenCostText(const brel::S2C_OpenSeptBossBattle& reply) {
    if (!reply.has_open_money() && !reply.has_open_item_id()) return std::string();
    std::string cost = text(kSeptBossOpenCost);
    if (reply.has_open_money() && reply.open_money()) replaceFirst(cost, "#1#", number("%lld", reply.open_money()));
    if (reply.has_open_item_id() && reply.open_item_id()) {
        const std::string named = namedAward(itemName(reply.open_item_id()), reply.open_item_size());
        replaceFirst(cost, "#2#", named.empty() ? " " : named.substr(1));
    }
    return cost;
}

std::string worldBossLastAwardText(const brel::S2C_GetWorldBossBattleLastAward& reply) {
    std::string award = text(kWorldBossRankAward);
    replaceFirst(award, "#1#", number("%lld", reply.rank()));
    replaceFirst(award, "#2#",
                 worldBossAward(reply.rank_money(), reply.rank_soul(), reply.rank_gold(), reply.rank_knights(),
                                reply.rank_equipments(), reply.rank_items()));
    if (reply.is_killer()) {
        std::string killer = text(kKillerAward);
        replaceFirst(killer, "#3#",
                     worldBossAward(reply.kill_money(), reply.kill_soul(), reply.kill_gold(), reply.kill_knights(),
                                    reply.kill_equipments(), reply.kill_items()));
        award += killer;
    }
    return award;
}
