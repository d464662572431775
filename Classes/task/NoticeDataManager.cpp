#include "NoticeDataManager.h"

#include "NoticeInfoTable.h"
#include "out_base.pb.h"

namespace {

const size_t kMostNotices = 100;
const int kPermanentNotice = 2;
const size_t kPlaces = 3;

}  // namespace

NoticeDataManager* NoticeDataManager::getInstance() {
    static NoticeDataManager* instance = new NoticeDataManager();
    return instance;
}

NoticeDataManager::NoticeDataManager() { seed(); }

void NoticeDataManager::seed() {
    for (const auto& row : NoticeInfoTable::getInstance()->getNotices())
        if (row.second->type == kPermanentNotice) m_notices.push_back({row.first, {}});
}

void NoticeDataManager::addNotice(const out_base::Notice& notice) {
    m_notices.push_front({int(notice.notice_info_id()), {notice.value().begin(), notice.value().end()}});
    if (m_notices.size() > kMostNotices) m_notices.pop_back();
    m_nextIndex = 0;
}

std::string NoticeDataManager::nextNoticeText() {
    if (m_notices.empty()) return "";
    if (m_nextIndex >= m_notices.size()) m_nextIndex = 0;
    const NoticeInfo& notice = m_notices[m_nextIndex++];
    if (notice.values.size() > kPlaces) return "";
    std::string values[kPlaces];
    for (size_t i = 0; i < notice.values.size(); ++i) values[i] = notice.values[i];
    return NoticeInfoTable::getInstance()->formatNotice(notice.notice_info_id, values[0], values[1], values[2]);
}

void NoticeDataManager::reset() {
    m_notices.clear();
    m_nextIndex = 0;
    seed();
}
