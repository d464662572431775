#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SeptSimpleInfo.h"

namespace out_base {
class SeptInfo;
}

// The page of clans the clan list shows to a player without a clan, and the window of the next
// page to ask for.
class SeptListDataManager {
public:
    using List = std::vector<std::unique_ptr<SeptSimpleInfo>>;

    // Created on first use; lives until the process ends.
    static SeptListDataManager* getInstance();
    virtual ~SeptListDataManager() = default;

    // Empties the list; the window stays.
    void clear() { m_list.clear(); }
    const List* getSeptList() const { return &m_list; }
    void addSeptInfo(const out_base::SeptInfo& message);
    // Refills the clan of the record's id; nothing when it is not listed.
    void updateSeptInfo(const out_base::SeptInfo& message);
    SeptSimpleInfo* getSeptSimpleInfo(size_t index) const;
    SeptSimpleInfo* getSeptSimpleInfoByName(const std::string& name) const;
    // After a page arrived: a full page moves the window on, a short one starts over.
    void nextPage();
    int requestSeptList() const;
    uint32_t getStartIndex() const { return m_startIndex; }
    uint32_t getEndIndex() const { return m_endIndex; }

private:
    SeptListDataManager() = default;

    List m_list;
    uint32_t m_startIndex = 0;
    uint32_t m_endIndex = 10;
};
