#include "ArenaDataManager.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "brel.pb.h"

namespace {

ArenaDataManager* g_instance = nullptr;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

void destroyInstance() {
    if (!g_instance) return;
    scheduler()->unscheduleAllForTarget(g_instance);
    g_instance->release();
    g_instance = nullptr;
}

template <class Records, class Messages>
void replaceWith(Records& records, const Messages& messages) {
    records.clear();
    for (const auto& message : messages) {
        records.emplace_back();
        records.back().initWithMessage(message);
    }
}

}  // namespace

ArenaDataManager* ArenaDataManager::getInstance() {
    if (!g_instance) {
        g_instance = new ArenaDataManager();
        std::atexit(&destroyInstance);
    }
    return g_instance;
}

void ArenaDataManager::updateArenaInfo(const out_base::Arena& arena) {
    m_info.initWithMessage(arena);
    if (m_info.getRemainingCooldown() != 0)
        scheduler()->scheduleSelector(schedule_selector(ArenaDataManager::tickCooldown), this, 1.0f, false);
}

void ArenaDataManager::tickCooldown(float) {
    const int cooldown = m_info.getRemainingCooldown();
    m_info.setRemainingCooldown(cooldown - 1);
    if (cooldown <= 1) scheduler()->unscheduleAllForTarget(this);
}

void ArenaDataManager::updateOpponents(const brel::S2C_GetArenaRole& message) {
    replaceWith(m_opponents, message.role());
    replaceWith(m_opponentKnights, message.knight());
}

void ArenaDataManager::updateRanking(const brel::S2C_GetRanking& message) { replaceWith(m_ranking, message.role()); }
