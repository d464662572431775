#include "SeptListDataManager.h"

#include "SeptSenders.h"
#include "out_base.pb.h"

namespace {
const uint32_t kPage = 10;
}

SeptListDataManager* SeptListDataManager::getInstance() {
    static SeptListDataManager* instance = new SeptListDataManager();
    return instance;
}

void SeptListDataManager::addSeptInfo(const out_base::SeptInfo& message) {
    m_list.push_back(std::make_unique<SeptSimpleInfo>());
    m_list.back()->initWithMessage(message);
}

void SeptListDataManager::updateSeptInfo(const out_base::SeptInfo& message) {
    for (const auto& sept : m_list)
        if (sept->id == message.id()) {
            sept->initWithMessage(message);
            return;
        }
}

SeptSimpleInfo* SeptListDataManager::getSeptSimpleInfo(size_t index) const {
    return index < m_list.size() ? m_list[index].get() : nullptr;
}

SeptSimpleInfo* SeptListDataManager::getSeptSimpleInfoByName(const std::string& name) const {
    for (const auto& sept : m_list)
        if (sept->name == name) return sept.get();
    return nullptr;
}

void SeptListDataManager::nextPage() {
    if (m_list.size() >= kPage) {
        m_startIndex += kPage;
        m_endIndex = m_startIndex + kPage;
    } else {
        m_startIndex = 0;
        m_endIndex = kPage;
    }
}

int SeptListDataManager::requestSeptList() const { return SeptSenders::sendGetSeptList(m_startIndex, m_endIndex); }
