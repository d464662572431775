#pragma once

#include <memory>
#include <vector>

#include "MailInfo.h"

// The player's mails. New summaries go to the front, full records of unknown mails to the back.
// Entries are shared, so a mail a page holds stays valid after the store drops it.
class MailDataManager {
public:
    using Entry = std::shared_ptr<MailInfo>;

    static MailDataManager* getInstance();
    virtual ~MailDataManager() = default;

    // Empties the store; the new-mail count stays.
    void clear();
    // Null when no mail has that id.
    Entry getMailById(uint32_t id) const;
    // A copy at the front; false, and nothing changed, when the id is held already.
    bool insertMail(const MailInfo& mail);
    // The held mail of that id takes the record's data; an unknown one is appended.
    bool updateMail(const MailInfo& mail);
    bool removeMail(uint32_t id);
    void setNewMailCount(int count) { m_newMailCount = count; }
    int getNewMailCount() const { return m_newMailCount; }
    // The mails of a tag (0: all), sorted by state, lowest first.
    std::vector<Entry> getMailsByTag(int tag) const { return mailsByTag(m_mails, tag); }
    const std::vector<Entry>& getMails() const { return m_mails; }
    // The new and read mails whose row has this tag (0: of every tag, and those without a row).
    int countUnhandledMails(int tag) const { return countUnhandled(m_mails, tag); }
    // The same of a list of mails, as the mails' post carries it.
    static std::vector<Entry> mailsByTag(const std::vector<Entry>& mails, int tag);
    static int countUnhandled(const std::vector<Entry>& mails, int tag);

private:
    MailDataManager() = default;

    std::vector<Entry>::iterator find(uint32_t id);
    static void sortByState(std::vector<Entry>& mails);

    int m_newMailCount = 0;
    std::vector<Entry> m_mails;
};
