#pragma once

#include <deque>
#include <string>

#include "NoticeInfo.h"

namespace out_base {
class Notice;
}

// The notices the notice line rotates through, newest first, starting with the table's
// permanent notices; at most 100 are kept.
class NoticeDataManager {
public:
    static NoticeDataManager* getInstance();
    virtual ~NoticeDataManager() = default;

    void addNotice(const out_base::Notice& notice);
    // The next text of the rotation; "" when there is none.
    std::string nextNoticeText();
    void reset();
    size_t getNoticeCount() const { return m_notices.size(); }

private:
    NoticeDataManager();
    void seed();

    std::deque<NoticeInfo> m_notices;
    size_t m_nextIndex = 0;
};
