#include "SeptBossBattleDataManager.h"

#include "brel.pb.h"

namespace {

template <class List>
typename List::value_type::pointer at(const List& list, unsigned index) {
    return index < list.size() ? list[index].get() : nullptr;
}

}  // namespace

SeptBossBattleDataManager* SeptBossBattleDataManager::getInstance() {
    static SeptBossBattleDataManager* instance = [] {
        auto* manager = new SeptBossBattleDataManager();
        manager->retain();
        return manager;
    }();
    return instance;
}

SeptBossBattleDataManager::~SeptBossBattleDataManager() { clear(); }

SeptBossBattleInfo* SeptBossBattleDataManager::getSeptBossBattleInfo() {
    if (!m_info) m_info = std::make_unique<SeptBossBattleInfo>();
    return m_info.get();
}

SeptBossBattleMessage* SeptBossBattleDataManager::getMessage(unsigned index) const { return at(m_messages, index); }

void SeptBossBattleDataManager::setBattleInfo(const brel::S2C_GetSeptBossBattleInfo& message) {
    SeptBossBattleInfo* info = getSeptBossBattleInfo();
    m_messages.clear();
    m_ranking.clearSorts();
    m_damages.clear();
    info->info_id = message.info_id();
    info->boss_hp = message.boss_hp();
    info->battle_cd = message.battle_cd();
    info->remain_time = message.remain_time();
    info->battle_flag = message.battle_flag();
    info->is_award = message.is_award() != 0;
    for (const auto& entry : message.msg()) addMessage(entry);
    for (const auto& entry : message.sort_info()) m_ranking.addSort(SeptBossBattleSort::of(entry));
    m_ranking.sortByDamage();
    followBattle(info->battle_flag == 1, info->battle_cd != 0 || info->remain_time != 0);
}

void SeptBossBattleDataManager::updateBattleInfo(const brel::S2C_UpdateSeptBossBattleInfo& message) {
    getSeptBossBattleInfo()->boss_hp = message.boss_hp();
    for (const auto& entry : message.msg()) addMessage(entry);
    m_ranking.addDamage(SeptBossBattleSort::of(message.simple_info()));
    m_ranking.sortByDamage();
}

void SeptBossBattleDataManager::addFinalRanking(const out_base::SeptBossBattleSortInfo& message) {
    m_ranking.addFinalRanking(SeptBossBattleSort::of(message));
}

void SeptBossBattleDataManager::clear() {
    m_info.reset();
    m_messages.clear();
    m_ranking.clear();
    m_damages.clear();
    setCountdownRunning(false);
}

void SeptBossBattleDataManager::addMessage(const out_base::SeptBossBattleMsg& message) {
    m_messages.push_back(std::make_unique<SeptBossBattleMessage>());
    m_messages.back()->initWithMessage(message);
    if (m_messages.back()->type == 3) m_damages.push_back(uint32_t(m_messages.back()->damage));
}

bool SeptBossBattleDataManager::countDown() {
    SeptBossBattleInfo* info = getSeptBossBattleInfo();
    if (info->battle_cd != 0) --info->battle_cd;
    if (info->remain_time != 0) --info->remain_time;
    return info->battle_cd != 0 || info->remain_time != 0;
}
