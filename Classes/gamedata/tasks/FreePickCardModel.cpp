#include "FreePickCardModel.h"

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "NotificationIds.h"
#include "Payloads.h"
#include "ServerTime.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

namespace {

const float kTickSeconds = 10.0f;

FreePickCardModel* g_instance = nullptr;

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

void destroyInstance() {
    if (!g_instance) return;
    scheduler()->unscheduleAllForTarget(g_instance);
    g_instance->release();
    g_instance = nullptr;
}

void postFreePicks(int count) { Payloads::post<kFreePicksChanged>(engine::CCInteger::create(count)); }

}  // namespace

FreePickCardModel* FreePickCardModel::getInstance() {
    if (!g_instance) {
        g_instance = new FreePickCardModel();
        std::atexit(&destroyInstance);
    }
    return g_instance;
}

void FreePickCardModel::setFreeTimes(engine::CCDictionary* reward) {
    auto* times = reward ? dynamic_cast<engine::CCArray*>(reward->objectForKey("times")) : nullptr;
    if (!times) return;
    const uint32_t now = ServerTime::getInstance()->getCurrentTime();
    bool running = false;
    int freed = 0;
    for (size_t i = 0; i < m_freeTimes.size() && i < times->count(); ++i) {
        auto* moment = dynamic_cast<engine::CCString*>(times->objectAtIndex(unsigned(i)));
        if (!moment) continue;
        m_freeTimes[i] = moment->uintValue() > now ? moment->uintValue() - now : 0;
        running = running || m_freeTimes[i] > 0;
        freed += m_freeTimes[i] == 0 ? 1 : 0;
    }
    if (running) {
        scheduler()->unscheduleSelector(schedule_selector(FreePickCardModel::update), this);
        scheduler()->scheduleSelector(schedule_selector(FreePickCardModel::update), this, kTickSeconds, false);
    }
    postFreePicks(freed);
    auto* timer = dynamic_cast<engine::CCInteger*>(reward->objectForKey("timer"));
    m_timer = timer ? timer->getValue() : 0;
}

int FreePickCardModel::getFreePickCount() const {
    int count = 0;
    for (uint32_t left : m_freeTimes) count += left == 0 ? 1 : 0;
    return count;
}

void FreePickCardModel::update(float dt) {
    const uint32_t elapsed = dt > 0 ? uint32_t(dt + 0.5f) : 0;
    bool ranOut = false;
    bool running = false;
    for (uint32_t& left : m_freeTimes) {
        if (left == 0) continue;
        if (left > elapsed) {
            left -= elapsed;
            running = true;
        } else {
            left = 0;
            ranOut = true;
        }
    }
    if (ranOut) postFreePicks(getFreePickCount());
    if (!running) scheduler()->unscheduleSelector(schedule_selector(FreePickCardModel::update), this);
}
