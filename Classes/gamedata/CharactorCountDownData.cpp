#include "CharactorCountDownData.h"

#include <algorithm>
#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "IRecoverySource.h"
#include "RoleSenders.h"
#include "brel.pb.h"

namespace {

const int kRefetchSeconds = 100;

CharactorCountDownData* g_instance = nullptr;
const IRecoverySource* g_role = nullptr;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

int countDown(int seconds, float dt) { return std::max(0, static_cast<int>(static_cast<float>(seconds) - dt)); }

// Seconds until full: the partial point plus every missing point after it at the reduced rate.
int fullDuration(int partial, int reductionPercent, int perPoint, unsigned missingAfterPartial) {
    const float perPointScaled = static_cast<float>(static_cast<unsigned>(perPoint) * missingAfterPartial);
    return static_cast<int>(static_cast<float>(partial) +
                            (1.0f - static_cast<float>(reductionPercent) / 100.0f) * perPointScaled);
}

}  // namespace

CharactorCountDownData* CharactorCountDownData::getInstance() {
    if (!g_instance) {
        g_instance = new CharactorCountDownData();
        scheduler()->scheduleSelector(schedule_selector(CharactorCountDownData::update), g_instance, 1.0f, false);
        std::atexit(&CharactorCountDownData::purgeInstance);
    }
    return g_instance;
}

void CharactorCountDownData::purgeInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void CharactorCountDownData::setRoleInfo(const IRecoverySource* role) { g_role = role; }

CharactorCountDownData::~CharactorCountDownData() {
    scheduler()->unscheduleSelector(schedule_selector(CharactorCountDownData::update), this);
}

void CharactorCountDownData::initWithMessage(const brel::S2C_GetRemainingDuration& message) {
    // The tick started with the first call; an ended director dropped it with its scheduler, so
    // fresh durations put it back on the running one (where it is a no-op while it is there).
    scheduler()->scheduleSelector(schedule_selector(CharactorCountDownData::update), this, 1.0f, false);
    energy_recover_duration = static_cast<int>(message.energy_recover_duration());
    physical_recover_duration = static_cast<int>(message.physical_recover_duration());
    peace_duration = static_cast<int>(message.peace_duration());
    grant_exploit_duration = static_cast<int>(message.grant_exploit_duration());
}

void CharactorCountDownData::requestRemainingDuration() { RoleSenders::sendGetRemainingDuration(); }

void CharactorCountDownData::update(float dt) {
    total += dt;
    if (static_cast<int>(total) >= kRefetchSeconds) {
        total = 0;
        requestRemainingDuration();
    }
    energy_recover_duration = countDown(energy_recover_duration, dt);
    physical_recover_duration = countDown(physical_recover_duration, dt);
    RecoveryState role;
    if (g_role && g_role->getRecoveryState(role)) updateFullDurations(role);
    peace_duration = countDown(peace_duration, dt);
    grant_exploit_duration = countDown(grant_exploit_duration, dt);
}

void CharactorCountDownData::updateFullDurations(const RecoveryState& role) {
    energy_full_duration = role.maxEnergy > role.energy
                               ? fullDuration(energy_recover_duration, role.energyReduction, role.energyPerPoint,
                                              role.maxEnergy - role.energy - 1)
                               : 0;
    physical_full_duration = role.physical < role.physicalCap
                                 ? fullDuration(physical_recover_duration, role.physicalReduction,
                                                role.physicalPerPoint, role.physicalCap - 1 - role.physical)
                                 : 0;
}
