#ifndef CLASSES_DATA_MAILCONFIGTABLE_H
#define CLASSES_DATA_MAILCONFIGTABLE_H

#include <string>

#include "RowMap.h"

namespace qorv {

// The template of one kind of mail.
struct MailCfg {
    int id = 0;
    std::string title;
    int type = 0;
    std::string comment;
    int tag = 0;
};

// "zconfig/mail_info.xml".
class MailConfigTable {
public:
    static MailConfigTable* getInstance();
    // Drops the table: the next getInstance() reads it again from the main bundle of that moment.
    static void purgeInstance();
    virtual ~MailConfigTable() = default;

    int load(const std::string& path);
    MailCfg* getMailCfg(int id) const { return rows_.find(id); }

private:
    MailConfigTable();

    RowMap<int, MailCfg> rows_;
};

}  // namespace qorv

#endif
