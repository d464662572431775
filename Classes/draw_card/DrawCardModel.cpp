#include "DrawCardModel.h"

#include <cstdlib>
#include <ctime>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "DrawCardCfg.h"
#include "DrawCardInfo.h"
#include "DrawCardSenders.h"
#include "ServerTime.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"

namespace {

engine::CCScheduler* scheduler() { return engine::CCDirector::sharedDirector()->getScheduler(); }

// Seconds to the next full hour of the device's zone, the current second not counted.
uint64_t untilNextHour(uint64_t now) {
    const time_t t = time_t(now);
    struct tm local {};
    localtime_r(&t, &local);
    return uint64_t(3600 - 60 * local.tm_min);
}

}  // namespace

DrawCardModel* DrawCardModel::getInstance() {
    static DrawCardModel* instance = nullptr;
    if (!instance) {
        instance = new DrawCardModel();
        engine::ccFinishCreate(instance, true)->retain();
        std::atexit([] { instance->release(); });
    }
    return instance;
}

DrawCardModel::DrawCardModel() : m_infos(engine::CCArray::create()) { m_infos->retain(); }

DrawCardModel::~DrawCardModel() { m_infos->release(); }

int DrawCardModel::requestStatus() {
    m_loaded = false;
    return DrawCardSenders::sendGetDrawCardStatus();
}

void DrawCardModel::setStatus(const brel::S2C_GetDrawCardStatus& message) {
    if (message.ret() != 0) return;
    m_infos->removeAllObjects();
    const uint64_t now = ServerTime::getInstance()->getCurrentTime();
    uint64_t nextChange = 0;
    for (const auto& entry : message.draw_card_status()) {
        DrawCardInfo* info = DrawCardInfo::create(DrawCardCfg::create(entry));
        if (!info) continue;
        info->updateStatus(entry);
        if (info->startTime < now) {
            if (info->startTime == 0 || now < info->endTime) m_infos->addObject(info);
            continue;
        }
        const uint64_t untilOpen = info->startTime - now;
        if (nextChange == 0 || (untilOpen <= UINT32_MAX && untilOpen < nextChange)) nextChange = untilOpen;
    }
    const uint64_t untilHour = untilNextHour(now);
    const uint64_t interval = nextChange != 0 && nextChange < untilHour ? nextChange : untilHour;
    if (interval >= 1) scheduleRefresh(float(interval));
    m_loaded = true;
}

void DrawCardModel::reset() {
    scheduler()->unscheduleSelector(schedule_selector(DrawCardModel::onRefreshTimer), this);
    m_refreshInterval = 0;
    m_infos->removeAllObjects();
    m_loaded = false;
}

void DrawCardModel::scheduleRefresh(float interval) {
    scheduler()->unscheduleSelector(schedule_selector(DrawCardModel::onRefreshTimer), this);
    scheduler()->scheduleSelector(schedule_selector(DrawCardModel::onRefreshTimer), this, interval, false);
    m_refreshInterval = interval;
}

void DrawCardModel::onRefreshTimer(float) {
    scheduler()->unscheduleSelector(schedule_selector(DrawCardModel::onRefreshTimer), this);
    m_refreshInterval = 0;
    requestStatus();
}

unsigned DrawCardModel::getInfoCount() const { return m_infos->count(); }

DrawCardInfo* DrawCardModel::getInfoAt(unsigned index) const {
    return index < m_infos->count() ? static_cast<DrawCardInfo*>(m_infos->objectAtIndex(index)) : nullptr;
}

DrawCardInfo* DrawCardModel::findInfoById(int drawInfoId) const {
    for (unsigned i = 0; i < m_infos->count(); ++i) {
        auto* info = static_cast<DrawCardInfo*>(m_infos->objectAtIndex(i));
        if (info->cfg->drawInfoId == uint32_t(drawInfoId)) return info;
    }
    return nullptr;
}
