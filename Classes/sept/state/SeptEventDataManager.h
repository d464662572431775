#pragma once

#include <memory>
#include <vector>

#include "SeptEventInfo.h"

namespace out_base {
class SeptEvent;
}

// The page of the clan's event log last received, newest first, and the window of the next page.
class SeptEventDataManager {
public:
    using Events = std::vector<std::unique_ptr<SeptEventInfo>>;

    static SeptEventDataManager* getInstance();
    virtual ~SeptEventDataManager() = default;

    const Events& getEventList() const { return m_events; }
    SeptEventInfo* getEventAt(size_t index) const;
    // Empties the list; the window stays.
    void clearEvents() { m_events.clear(); }
    // The event page opening: the list emptied and the window back at the first page.
    void resetPaging();
    // Nothing once the last page has come.
    int requestNextPage() const;
    bool isEnd() const { return m_isEnd; }
    // The window after the reply's.
    void setPaging(int startIndex, int endIndex, bool isEnd);
    void addEvent(const out_base::SeptEvent& message);
    // The largest time first; equal times keep their order.
    void sortEventsByTime();
    int getStartIndex() const { return m_startIndex; }
    int getEndIndex() const { return m_endIndex; }

private:
    SeptEventDataManager() = default;

    Events m_events;
    int m_startIndex = 0;
    int m_endIndex = 10;
    bool m_isEnd = false;
};
