#include "WorldBossManager.h"

#include "brel.pb.h"

namespace {

template <class List>
typename List::value_type::pointer at(const List& list, unsigned index) {
    return index < list.size() ? list[index].get() : nullptr;
}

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

void WorldBossManager::setBattleInfo(const brel::S2C_GetWorldBossBattleInfo& message) {
    WorldBossBattleInfo* info = getWorldBossBattleInfo();
    m_messages.clear();
    m_ranking.clearSorts();
    m_damages.clear();
    info->initWithMessage(message);
    for (const auto& line : message.msg()) addMessage(line);
    for (const auto& sort : message.sort_info()) m_ranking.addSort(WorldBossBattleSort::of(sort));
    m_ranking.sortByDamage();
    followBattle(info->getBattleFlag() == 1, info->getBattleCd() != 0 || info->getRemainTime() != 0);
}

void WorldBossManager::updateBattleInfo(const brel::S2C_UpdateWorldBossBattleInfo& message) {
    getWorldBossBattleInfo()->setBossHp(message.boss_hp());
    for (const auto& line : message.msg()) addMessage(line);
    m_ranking.addDamage(WorldBossBattleSort::of(message.simple_info()));
    m_ranking.sortByDamage();
}

void WorldBossManager::addMessage(const out_base::WorldBossBattleMsg& message) {
    auto line = std::make_unique<WorldBossBattleMessage>();
    line->initWithMessage(message);
    if (line->getType() == WorldBossBattleMessage::kDamageType) m_damages.push_back(uint32_t(line->getDamage()));
    m_messages.push_back(std::move(line));
}

void WorldBossManager::addFinalRanking(const out_base::WorldBossBattleSortInfo& message) {
    m_ranking.addFinalRanking(WorldBossBattleSort::of(message));
}

void WorldBossManager::clear() {
    m_info.reset();
    m_messages.clear();
    m_ranking.clear();
    m_damages.clear();
    setCountdownRunning(false);
    m_battleEnded = false;
}

bool WorldBossManager::countDown() {
    WorldBossBattleInfo* info = getWorldBossBattleInfo();
    if (info->getBattleCd() != 0) info->setBattleCd(info->getBattleCd() - 1);
    if (info->getRemainTime() != 0) info->setRemainTime(info->getRemainTime() - 1);
    return info->getBattleCd() != 0 || info->getRemainTime() != 0;
}
