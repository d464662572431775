#include "BattleDataModel.h"

#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "TaskModel.h"
#include "cocoa/CCDictionary.h"
#include "out_base.pb.h"

#include <cstdlib>

using namespace engine;

namespace {

BattleDataModel* g_model = nullptr;

void releaseModel() { CC_SAFE_RELEASE_NULL(g_model); }

BattleSideInfo roleSide(const out_base::BattleRole& role) {
    BattleSideInfo side;
    side.id = role.id();
    side.level = role.level();
    side.attack = role.attack();
    side.defend = role.defend();
    side.name = role.name();
    side.isRole = true;
    side.beautyAttack = role.beauty_attack();
    side.beautyDefend = role.beauty_defend();
    return side;
}

}  // namespace

BattleDataModel* BattleDataModel::getInstance() {
    if (!g_model) {
        g_model = new BattleDataModel();
        std::atexit(&releaseModel);
    }
    return g_model;
}

BattleDataModel::~BattleDataModel() { CC_SAFE_RELEASE(m_pExtras); }

void BattleDataModel::reset() {
    m_ret = -1;
    m_isWin = false;
    m_award = AwardInfo();
    m_awardName.clear();
    m_expText.clear();
    m_moneyText.clear();
    CC_SAFE_RELEASE_NULL(m_pExtras);
    m_bossMode = 0;
    m_damage = 0;
    m_bossHp = 0;
    m_bossMaxHp = 0;
    m_isDouble = false;
    m_isDeadBattle = false;
}

void BattleDataModel::setAward(uint32_t cardId, uint32_t cardType, uint32_t itemId, uint32_t itemCount) {
    m_award = {cardId, cardType, itemId, itemCount};
    if (const TaskModel::AwardData* data = TaskModel::createAwardData(getAwardDictionary())) m_awardName = data->name;
}

CCDictionary* BattleDataModel::getAwardDictionary() const {
    return TaskModel::createAwardDictionary(m_award.cardType, m_award.cardId, m_award.itemId);
}

bool BattleDataModel::hasAward() const {
    return TaskModel::hasAwardObject(m_award.cardType, m_award.cardId, m_award.itemId);
}

void BattleDataModel::setExpText(const TextPair& text) {
    m_expText = text.first;
    m_expTip = text.second;
}

void BattleDataModel::setMoneyText(const TextPair& text) {
    m_moneyText = text.first;
    m_moneyTip = text.second;
}

void BattleDataModel::setPreviewKnight(const PreviewKnightInfo& knight) {
    m_previewKnight.id = knight.id;
    m_previewKnight.knight_info_id = knight.knight_info_id;
}

void BattleDataModel::setOwnRole(const out_base::BattleRole& role) { m_own = roleSide(role); }

void BattleDataModel::setOpponentRole(const out_base::BattleRole& role) { m_opponent = roleSide(role); }

void BattleDataModel::setOpponentMonster(const out_base::BattleMonster& monster) {
    m_opponent = BattleSideInfo();
    m_opponent.id = monster.id();
    m_opponent.level = monster.level();
    m_opponent.attack = monster.attack();
    m_opponent.defend = monster.defend();
    m_opponent.name = monster.name();
    m_opponent.isRole = false;
}

void BattleDataModel::fillHeroes(std::vector<BattleHeroInfo>& target, const Heroes& heroes) {
    ConfigDataManager* config = ConfigDataManager::getInstance();
    target.clear();
    for (const out_base::BattleKnight& knight : heroes) {
        BattleHeroInfo hero;
        hero.id = knight.id();
        hero.knightInfoId = knight.knight_info_id();
        hero.attack = knight.attack();
        hero.defend = knight.defend();
        hero.isResistant = knight.is_resistant();
        hero.isResisted = knight.is_resisted();
        hero.isCriticalAtk = knight.is_criticalatk();
        hero.isCriticalDef = knight.is_criticaldef();
        hero.isRemoved = knight.is_removed();
        hero.heroCfg = config->getHeroCfg(knight.knight_info_id());
        for (uint32_t id : knight.skill_info_ids()) hero.skills.push_back(config->getSkillCfg(id));
        for (uint32_t id : knight.equipbuff_info_ids()) hero.equipBuffs.push_back(config->getEquipBuffCfg(id));
        target.push_back(hero);
    }
}

void BattleDataModel::setOwnHeroes(const Heroes& heroes) { fillHeroes(m_ownHeroes, heroes); }

void BattleDataModel::setOpponentHeroes(const Heroes& heroes) { fillHeroes(m_opponentHeroes, heroes); }

void BattleDataModel::setExtra(CCObject* value, const char* key) {
    if (!value || !key) return;
    if (!m_pExtras) {
        m_pExtras = CCDictionary::create();
        m_pExtras->retain();
    }
    m_pExtras->setObject(value, key);
}

CCObject* BattleDataModel::getExtra(const char* key) const {
    if (!m_pExtras || !key) return nullptr;
    return m_pExtras->objectForKey(key);
}
