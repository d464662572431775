#ifndef CLASSES_DATA_NOTICEINFOTABLE_H
#define CLASSES_DATA_NOTICEINFOTABLE_H

#include <string>

#include "RowMap.h"

// A notice template with up to three parameters.
struct NoticeInfoCfg {
    int id = 0;
    int type = 0;
    std::string comment;
    std::string flag;
};

// "zconfig/notice_info.xml".
class NoticeInfoTable {
public:
    static NoticeInfoTable* getInstance();
    virtual ~NoticeInfoTable() = default;

    int load(const std::string& path);
    // The comment with the first "#1#", "#2#", "#3#" each given its parameter; an empty parameter
    // leaves its place. "" when the id has no row.
    std::string formatNotice(int id, const std::string& p1, const std::string& p2, const std::string& p3) const;
    const RowMap<int, NoticeInfoCfg>::Index& getNotices() const { return rows_.rows(); }

private:
    NoticeInfoTable();

    RowMap<int, NoticeInfoCfg> rows_;
};

#endif
