#include "SeptTechnologyDataManager.h"

#include "out_base.pb.h"

SeptTechnologyDataManager* SeptTechnologyDataManager::getInstance() {
    static SeptTechnologyDataManager* instance = new SeptTechnologyDataManager();
    return instance;
}

SeptTechnologyInfo* SeptTechnologyDataManager::getAt(size_t index) const {
    return index < m_technologies.size() ? m_technologies[index].get() : nullptr;
}

SeptTechnologyInfo* SeptTechnologyDataManager::findByTechId(int techId) const {
    for (const auto& technology : m_technologies)
        if (technology->tech_id == techId) return technology.get();
    return nullptr;
}

void SeptTechnologyDataManager::add(const out_base::SeptTechnology& message) {
    m_technologies.push_back(std::make_unique<SeptTechnologyInfo>());
    m_technologies.back()->initWithMessage(message);
}

void SeptTechnologyDataManager::addOrUpdate(const out_base::SeptTechnology& message) {
    if (SeptTechnologyInfo* known = findByTechId(int(message.tech_id())))
        known->initWithMessage(message);
    else
        add(message);
}
