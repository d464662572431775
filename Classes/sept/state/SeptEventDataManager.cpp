#include "SeptEventDataManager.h"

#include <algorithm>

#include "SeptSenders.h"
#include "out_base.pb.h"

namespace {
const int kPage = 10;
}

SeptEventDataManager* SeptEventDataManager::getInstance() {
    static SeptEventDataManager* instance = new SeptEventDataManager();
    return instance;
}

SeptEventInfo* SeptEventDataManager::getEventAt(size_t index) const {
    return index < m_events.size() ? m_events[index].get() : nullptr;
}

void SeptEventDataManager::resetPaging() {
    clearEvents();
    m_startIndex = 0;
    m_endIndex = kPage;
    m_isEnd = false;
}

int SeptEventDataManager::requestNextPage() const {
    if (m_isEnd) return 0;
    return SeptSenders::sendGetSeptEventList(uint32_t(m_startIndex), uint32_t(m_endIndex));
}

void SeptEventDataManager::setPaging(int startIndex, int endIndex, bool isEnd) {
    m_startIndex = startIndex + kPage;
    m_endIndex = endIndex + kPage;
    m_isEnd = isEnd;
}

void SeptEventDataManager::addEvent(const out_base::SeptEvent& message) {
    m_events.push_back(std::make_unique<SeptEventInfo>());
    m_events.back()->initWithMessage(message);
}

void SeptEventDataManager::sortEventsByTime() {
    std::stable_sort(m_events.begin(), m_events.end(), [](const auto& a, const auto& b) { return a->time > b->time; });
}
