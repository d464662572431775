#include "SeptBossBattleDataManager.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "DataManager.h"
#include "brel.pb.h"

namespace {

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

template <class List>
typename List::value_type::pointer at(const List& list, unsigned index) {
    return index < list.size() ? list[index].get() : nullptr;
}

std::unique_ptr<SeptBossBattleSort> line(const out_base::SeptBossBattleSortInfo& message, uint32_t order) {
    auto made = std::make_unique<SeptBossBattleSort>();
    made->initWithMessage(message);
    made->order = order;
    return made;
}

// The top three's line of a member ranked 1 to 3.
bool isTopThree(uint32_t rank) { return rank >= 1 && rank <= 3; }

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

SeptBossBattleSort* SeptBossBattleDataManager::getSort(unsigned index) const { return at(m_sorts, index); }

SeptBossBattleSort* SeptBossBattleDataManager::getFinalRanking(unsigned index) const {
    return at(m_finalRanking, index);
}

SeptBossBattleSort* SeptBossBattleDataManager::findFinalRanking(unsigned roleId) const {
    for (const auto& entry : m_finalRanking)
        if (entry->id == roleId) return entry.get();
    return nullptr;
}

uint32_t SeptBossBattleDataManager::getRandomDamage() const {
    if (m_damages.empty()) return uint32_t(std::rand() % 500 + 100);
    return m_damages[size_t(std::rand()) % m_damages.size()];
}

void SeptBossBattleDataManager::setBattleInfo(const brel::S2C_GetSeptBossBattleInfo& message) {
    SeptBossBattleInfo* info = getSeptBossBattleInfo();
    m_messages.clear();
    m_sorts.clear();
    m_damages.clear();
    info->info_id = message.info_id();
    info->boss_hp = message.boss_hp();
    info->battle_cd = message.battle_cd();
    info->remain_time = message.remain_time();
    info->battle_flag = message.battle_flag();
    info->is_award = message.is_award() != 0;
    for (const auto& entry : message.msg()) addMessage(entry);
    for (const auto& entry : message.sort_info()) addSort(entry);
    sortByDamage();
    if (info->battle_flag != 1)
        setCountdownRunning(false);
    else if (info->battle_cd != 0 || info->remain_time != 0)
        setCountdownRunning(true);
}

void SeptBossBattleDataManager::updateBattleInfo(const brel::S2C_UpdateSeptBossBattleInfo& message) {
    getSeptBossBattleInfo()->boss_hp = message.boss_hp();
    for (const auto& entry : message.msg()) addMessage(entry);
    addDamage(message.simple_info());
    sortByDamage();
}

void SeptBossBattleDataManager::addFinalRanking(const out_base::SeptBossBattleSortInfo& message) {
    std::unique_ptr<SeptBossBattleSort> entry = line(message, 0);
    if (entry->id == DataManager::getInstance()->getRoleInfo().id) {
        if (entry->last_killer == 1) {
            m_finalRanking.push_back(line(message, 2));
            m_finalRanking.back()->rank = 0;
        }
        if (isTopThree(entry->rank)) {
            m_finalRanking.push_back(line(message, entry->rank + 2));
            m_finalRanking.back()->last_killer = 0;
        }
        entry->last_killer = 0;
        entry->order = 1;
    } else if (entry->last_killer != 0) {
        entry->order = 2;
        if (isTopThree(entry->rank)) {
            m_finalRanking.push_back(line(message, entry->rank + 2));
            m_finalRanking.back()->last_killer = 0;
        }
    } else {
        entry->order = entry->rank + 2;
    }
    m_finalRanking.push_back(std::move(entry));
}

// A selection sort by ascending group; of equal groups the first found goes first.
void SeptBossBattleDataManager::sortFinalRanking() {
    for (size_t i = 0; i + 1 < m_finalRanking.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < m_finalRanking.size(); ++j)
            if (m_finalRanking[j]->order < m_finalRanking[best]->order) best = j;
        std::swap(m_finalRanking[i], m_finalRanking[best]);
    }
}

void SeptBossBattleDataManager::clear() {
    m_info.reset();
    m_messages.clear();
    m_sorts.clear();
    m_finalRanking.clear();
    m_damages.clear();
    setCountdownRunning(false);
}

void SeptBossBattleDataManager::addMessage(const out_base::SeptBossBattleMsg& message) {
    m_messages.push_back(std::make_unique<SeptBossBattleMessage>());
    m_messages.back()->initWithMessage(message);
    if (m_messages.back()->type == 3) m_damages.push_back(uint32_t(m_messages.back()->damage));
}

void SeptBossBattleDataManager::addSort(const out_base::SeptBossBattleSortInfo& message) {
    for (const auto& entry : m_sorts)
        if (entry->id == message.id()) {
            entry->initWithMessage(message);
            return;
        }
    m_sorts.push_back(line(message, 0));
}

void SeptBossBattleDataManager::addDamage(const out_base::SeptBossBattleSimpleInfo& message) {
    for (const auto& entry : m_sorts)
        if (entry->id == message.id()) {
            entry->damage += message.damage();
            return;
        }
    m_sorts.push_back(std::make_unique<SeptBossBattleSort>());
    m_sorts.back()->initWithMessage(message);
}

// Largest damage first, the first of equal damages ahead; ranks become positions + 1.
void SeptBossBattleDataManager::sortByDamage() {
    for (size_t i = 0; i < m_sorts.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < m_sorts.size(); ++j)
            if (m_sorts[j]->damage > m_sorts[best]->damage) best = j;
        std::swap(m_sorts[i], m_sorts[best]);
        m_sorts[i]->rank = uint32_t(i + 1);
        m_sorts[best]->rank = uint32_t(best + 1);
    }
}

void SeptBossBattleDataManager::setCountdownRunning(bool on) {
    if (m_countdownRunning == on) return;
    m_countdownRunning = on;
    if (on)
        scheduler()->scheduleSelector(schedule_selector(SeptBossBattleDataManager::onCountdownTick), this, 1.0f, false);
    else
        scheduler()->unscheduleSelector(schedule_selector(SeptBossBattleDataManager::onCountdownTick), this);
}

void SeptBossBattleDataManager::onCountdownTick(float) {
    SeptBossBattleInfo* info = getSeptBossBattleInfo();
    if (info->battle_cd != 0) --info->battle_cd;
    if (info->remain_time != 0) --info->remain_time;
    if (info->battle_cd == 0 && info->remain_time == 0) setCountdownRunning(false);
}
