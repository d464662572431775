#pragma once

#include <memory>
#include <vector>

#include "SeptTechnologyInfo.h"

namespace out_base {
class SeptTechnology;
}

// The clan's technologies in arrival order and the clan-boss calls left.
class SeptTechnologyDataManager {
public:
    static SeptTechnologyDataManager* getInstance();
    virtual ~SeptTechnologyDataManager() = default;

    size_t getCount() const { return m_technologies.size(); }
    SeptTechnologyInfo* getAt(size_t index) const;
    SeptTechnologyInfo* findByTechId(int techId) const;
    void clear() { m_technologies.clear(); }
    void add(const out_base::SeptTechnology& message);
    // Refills the record of the same technology, or appends one.
    void addOrUpdate(const out_base::SeptTechnology& message);
    void setCallNum(int calls) { m_callNum = calls; }
    int getCallNum() const { return m_callNum; }

private:
    SeptTechnologyDataManager() = default;

    std::vector<std::unique_ptr<SeptTechnologyInfo>> m_technologies;
    int m_callNum = 0;
};
