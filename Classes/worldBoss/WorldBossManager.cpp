#include "WorldBossManager.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "DataManager.h"
#include "brel.pb.h"

namespace {

const uint32_t kOwnLine = 1;
const uint32_t kKillerLine = 2;
const uint32_t kRankedLines = 2;  // a ranked line's order is its rank + 2
const uint32_t kTopRanks = 10;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

template <class List>
typename List::value_type::pointer at(const List& list, unsigned index) {
    return index < list.size() ? list[index].get() : nullptr;
}

bool isTopRank(uint32_t rank) { return rank >= 1 && rank <= kTopRanks; }

}  // namespace

WorldBossManager* WorldBossManager::getInstance() {
    static WorldBossManager* instance = nullptr;
    if (!instance) {
        instance = new WorldBossManager();
        engine::ccFinishCreate(instance, true)->retain();
    }
    return instance;
}

WorldBossManager::~WorldBossManager() { clear(); }

WorldBossBattleInfo* WorldBossManager::getWorldBossBattleInfo() {
    if (!m_info) m_info = std::make_unique<WorldBossBattleInfo>();
    return m_info.get();
}

WorldBossBattleMessage* WorldBossManager::getMessage(unsigned index) const { return at(m_messages, index); }

WorldBossBattleSort* WorldBossManager::getSort(unsigned index) const { return at(m_sorts, index); }

WorldBossBattleSort* WorldBossManager::getFinalRanking(unsigned index) const { return at(m_finalRanking, index); }

WorldBossBattleSort* WorldBossManager::findFinalRanking(uint32_t roleId) const {
    for (const auto& entry : m_finalRanking)
        if (entry->id == roleId) return entry.get();
    return nullptr;
}

uint32_t WorldBossManager::getRandomDamage() const {
    if (m_damages.empty()) return uint32_t(std::rand() % 500 + 100);
    return m_damages[size_t(std::rand()) % m_damages.size()];
}

void WorldBossManager::setBattleInfo(const brel::S2C_GetWorldBossBattleInfo& message) {
    WorldBossBattleInfo* info = getWorldBossBattleInfo();
    m_messages.clear();
    m_sorts.clear();
    m_damages.clear();
    info->initWithMessage(message);
    for (const auto& line : message.msg()) addMessage(line);
    for (const auto& sort : message.sort_info()) addSort(sort);
    sortByDamage();
    if (info->getBattleFlag() != 1)
        setCountdownRunning(false);
    else if (info->getBattleCd() != 0 || info->getRemainTime() != 0)
        setCountdownRunning(true);
}

void WorldBossManager::updateBattleInfo(const brel::S2C_UpdateWorldBossBattleInfo& message) {
    getWorldBossBattleInfo()->setBossHp(message.boss_hp());
    for (const auto& line : message.msg()) addMessage(line);
    addDamage(message.simple_info());
    sortByDamage();
}

void WorldBossManager::addMessage(const out_base::WorldBossBattleMsg& message) {
    auto line = std::make_unique<WorldBossBattleMessage>();
    line->initWithMessage(message);
    if (line->getType() == WorldBossBattleMessage::kDamageType) m_damages.push_back(uint32_t(line->getDamage()));
    m_messages.push_back(std::move(line));
}

WorldBossBattleSort* WorldBossManager::findSort(uint32_t roleId) const {
    for (const auto& entry : m_sorts)
        if (entry->id == roleId) return entry.get();
    return nullptr;
}

void WorldBossManager::addSort(const out_base::WorldBossBattleSortInfo& message) {
    if (WorldBossBattleSort* known = findSort(message.id())) {
        known->initWithMessage(message);
        return;
    }
    m_sorts.push_back(std::make_unique<WorldBossBattleSort>());
    m_sorts.back()->initWithMessage(message);
}

void WorldBossManager::addDamage(const out_base::WorldBossBattleSimpleInfo& message) {
    if (WorldBossBattleSort* known = findSort(message.id())) {
        known->damage += message.damage();
        return;
    }
    m_sorts.push_back(std::make_unique<WorldBossBattleSort>());
    m_sorts.back()->initWithMessage(message);
}

void WorldBossManager::sortByDamage() {
    for (size_t i = 0; i < m_sorts.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < m_sorts.size(); ++j)
            if (m_sorts[j]->damage > m_sorts[best]->damage) best = j;
        if (best != i) {
            std::swap(m_sorts[i], m_sorts[best]);
            m_sorts[best]->rank = uint32_t(best + 1);
        }
        m_sorts[i]->rank = uint32_t(i + 1);
    }
}

void WorldBossManager::addFinalRanking(const out_base::WorldBossBattleSortInfo& message) {
    auto entry = std::make_unique<WorldBossBattleSort>();
    entry->initWithMessage(message);
    auto topLine = [&message]() {
        auto top = std::make_unique<WorldBossBattleSort>();
        top->initWithMessage(message);
        top->last_killer = 0;
        top->order = top->rank + kRankedLines;
        return top;
    };
    if (entry->id == DataManager::getInstance()->getRoleInfo().id) {
        if (entry->last_killer == 1) {
            auto killer = std::make_unique<WorldBossBattleSort>();
            killer->initWithMessage(message);
            killer->order = kKillerLine;
            killer->rank = 0;
            m_finalRanking.push_back(std::move(killer));
        }
        if (isTopRank(entry->rank)) m_finalRanking.push_back(topLine());
        entry->last_killer = 0;
        entry->order = kOwnLine;
    } else if (entry->last_killer != 0) {
        entry->order = kKillerLine;
        if (isTopRank(entry->rank)) m_finalRanking.push_back(topLine());
    } else {
        entry->order = entry->rank + kRankedLines;
    }
    m_finalRanking.push_back(std::move(entry));
}

void WorldBossManager::sortFinalRanking() {
    for (size_t i = 0; i + 1 < m_finalRanking.size(); ++i) {
        size_t best = i;
        for (size_t j = i + 1; j < m_finalRanking.size(); ++j)
            if (m_finalRanking[j]->order < m_finalRanking[best]->order) best = j;
        if (best != i) std::swap(m_finalRanking[i], m_finalRanking[best]);
    }
}

void WorldBossManager::clear() {
    m_info.reset();
    m_messages.clear();
    m_sorts.clear();
    m_finalRanking.clear();
    m_damages.clear();
    setCountdownRunning(false);
    m_battleEnded = false;
}

void WorldBossManager::setCountdownRunning(bool on) {
    if (m_countdownRunning == on) return;
    m_countdownRunning = on;
    if (on)
        scheduler()->scheduleSelector(schedule_selector(WorldBossManager::onCountdownTick), this, 1.0f, false);
    else
        scheduler()->unscheduleSelector(schedule_selector(WorldBossManager::onCountdownTick), this);
}

void WorldBossManager::onCountdownTick(float) {
    WorldBossBattleInfo* info = getWorldBossBattleInfo();
    if (info->getBattleCd() != 0) info->setBattleCd(info->getBattleCd() - 1);
    if (info->getRemainTime() != 0) info->setRemainTime(info->getRemainTime() - 1);
    if (info->getBattleCd() == 0 && info->getRemainTime() == 0) setCountdownRunning(false);
}
