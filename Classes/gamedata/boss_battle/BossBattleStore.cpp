#include "BossBattleStore.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"

namespace {
engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }
}  // namespace

uint32_t BossBattleStore::getRandomDamage() const {
    if (m_damages.empty()) return uint32_t(std::rand() % 500 + 100);
    return m_damages[size_t(std::rand()) % m_damages.size()];
}

void BossBattleStore::setCountdownRunning(bool on) {
    if (m_countdownRunning == on) return;
    m_countdownRunning = on;
    if (on)
        scheduler()->scheduleSelector(schedule_selector(BossBattleStore::onCountdownTick), this, 1.0f, false);
    else
        scheduler()->unscheduleSelector(schedule_selector(BossBattleStore::onCountdownTick), this);
}

void BossBattleStore::onCountdownTick(float) {
    if (!countDown()) setCountdownRunning(false);
}

void BossBattleStore::followBattle(bool battleRuns, bool counting) {
    if (!battleRuns)
        setCountdownRunning(false);
    else if (counting)
        setCountdownRunning(true);
}
