#include "LootDataManager.h"

#include <algorithm>
#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "LootSenders.h"
#include "brel.pb.h"

namespace {

const uint32_t kPage = 10;

LootDataManager* g_instance = nullptr;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

void destroyInstance() {
    if (!g_instance) return;
    scheduler()->unscheduleAllForTarget(g_instance);
    g_instance->release();
    g_instance = nullptr;
}

}  // namespace

LootDataManager* LootDataManager::getInstance() {
    if (!g_instance) {
        g_instance = new LootDataManager();
        std::atexit(&destroyInstance);
    }
    return g_instance;
}

int LootDataManager::requestLootRoles() { return LootSenders::sendGetLootRole(m_lootItemId, m_begin, m_end); }

void LootDataManager::setLootRoles(const brel::S2C_GetLootRole& message) {
    if (message.end_index() - message.begin_index() > kPage - 1) {
        m_begin = m_end;
        m_end = m_begin + kPage;
    } else {
        m_begin = 0;
        m_end = kPage;
    }
    m_lootRoles.clear();
    m_lootKnights.clear();
    // Every holder keeps its place; one the reply gives no hero for is shown without one.
    for (int i = 0; i < message.role_size(); ++i) {
        m_lootRoles.emplace_back();
        m_lootRoles.back().initWithMessage(message.role(i));
        m_lootKnights.emplace_back();
        if (i < message.knight_size()) m_lootKnights.back().initWithMessage(message.knight(i));
    }
    Notification::post<kLootRolesChanged>(this);
}

float LootDataManager::getLootChance(int ownLevel, int targetLevel) {
    const int d = std::abs(ownLevel - targetLevel);
    if (ownLevel < targetLevel) return d < 30 ? 0.5f : 0.7f;
    if (d <= 10) return 0.5f;
    return d <= 30 ? 0.3f : 0.2f;
}

void LootDataManager::setSyntheses(const brel::S2C_GetSynthesis& message) {
    m_syntheses.clear();
    scheduler()->unscheduleSelector(schedule_selector(LootDataManager::tickSyntheses), this);
    for (const auto& synthesis : message.synthesis())
        m_syntheses.push_back({synthesis.id(), synthesis.equipment_info_id(), int(synthesis.remaining_duration())});
    scheduler()->scheduleSelector(schedule_selector(LootDataManager::tickSyntheses), this, 1.0f, false);
}

SynthesisRecord LootDataManager::getSynthesisRecord(uint32_t equipmentInfoId) const {
    for (const SynthesisRecord& record : m_syntheses)
        if (record.equipment_info_id == equipmentInfoId) return record;
    return SynthesisRecord();
}

void LootDataManager::removeSynthesis(uint32_t id) {
    auto found = std::find_if(m_syntheses.begin(), m_syntheses.end(),
                              [id](const SynthesisRecord& record) { return record.id == id; });
    if (found != m_syntheses.end()) m_syntheses.erase(found);
}

int LootDataManager::countFinishedSyntheses() const {
    return int(std::count_if(m_syntheses.begin(), m_syntheses.end(),
                             [](const SynthesisRecord& record) { return record.remaining_duration < 1; }));
}

int LootDataManager::getLongestSynthesisDuration() const {
    int longest = -1;
    for (const SynthesisRecord& record : m_syntheses) longest = std::max(longest, record.remaining_duration);
    return longest;
}

void LootDataManager::tickSyntheses(float) {
    bool running = false;
    for (SynthesisRecord& record : m_syntheses) {
        running = running || record.remaining_duration > 1;
        record.remaining_duration = record.remaining_duration < 2 ? 0 : record.remaining_duration - 1;
    }
    if (!running) scheduler()->unscheduleSelector(schedule_selector(LootDataManager::tickSyntheses), this);
}

void LootDataManager::setPeaceDuration(uint32_t seconds) {
    m_peaceDuration = seconds;
    if (seconds == 0) return;
    scheduler()->unscheduleSelector(schedule_selector(LootDataManager::tickPeace), this);
    scheduler()->scheduleSelector(schedule_selector(LootDataManager::tickPeace), this, 1.0f, false);
}

void LootDataManager::tickPeace(float dt) {
    const double left = double(m_peaceDuration) - double(dt);
    m_peaceDuration = left > 0 ? uint32_t(left) : 0;
    if (m_peaceDuration == 0) scheduler()->unscheduleSelector(schedule_selector(LootDataManager::tickPeace), this);
}

void LootDataManager::reset() {
    m_begin = 0;
    m_end = kPage;
    m_lootItemId = 0;
    m_peaceDuration = 0;
    m_lootRoles.clear();
    m_lootKnights.clear();
    m_syntheses.clear();
    scheduler()->unscheduleSelector(schedule_selector(LootDataManager::tickPeace), this);
}
