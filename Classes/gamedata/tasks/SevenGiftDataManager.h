#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "SevenGiftInfo.h"

namespace out_base {
class SevendayGiftInfo;
}

// The seven-day gifts in the server's order, the first being day 1.
class SevenGiftDataManager {
public:
    static SevenGiftDataManager* getInstance();
    virtual ~SevenGiftDataManager() = default;

    void clear() { m_gifts.clear(); }
    void addGift(const out_base::SevendayGiftInfo& gift);
    // Null past the end.
    const SevenGiftInfo* getGiftAt(size_t index) const { return index < m_gifts.size() ? &m_gifts[index] : nullptr; }
    const SevenGiftInfo* findGiftById(uint32_t id) const;
    void markReceived(uint32_t id);
    // 0 when no gift can be received.
    uint32_t getFirstReceivableId() const;
    int getReceivableCount() const;
    // No gift receivable or still to open; true for no gifts.
    bool isAllFinished() const;
    size_t getCount() const { return m_gifts.size(); }

private:
    SevenGiftDataManager() = default;

    std::vector<SevenGiftInfo> m_gifts;
};
