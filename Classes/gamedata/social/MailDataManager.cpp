#include "MailDataManager.h"

#include <algorithm>
#include <utility>

#include "MailConfigTable.h"

MailDataManager* MailDataManager::getInstance() {
    static MailDataManager* instance = new MailDataManager();
    return instance;
}

void MailDataManager::clear() { m_mails.clear(); }

std::vector<MailDataManager::Entry>::iterator MailDataManager::find(uint32_t id) {
    return std::find_if(m_mails.begin(), m_mails.end(), [id](const Entry& mail) { return mail->getId() == id; });
}

MailDataManager::Entry MailDataManager::getMailById(uint32_t id) const {
    auto it = const_cast<MailDataManager*>(this)->find(id);
    return it == m_mails.end() ? nullptr : *it;
}

bool MailDataManager::insertMail(const MailInfo& mail) {
    if (find(mail.getId()) != m_mails.end()) return false;
    m_mails.insert(m_mails.begin(), std::make_shared<MailInfo>(mail));
    return true;
}

bool MailDataManager::updateMail(const MailInfo& mail) {
    auto it = find(mail.getId());
    if (it != m_mails.end()) {
        (*it)->updateFrom(mail);
        return true;
    }
    Entry added = std::make_shared<MailInfo>();
    added->updateFrom(mail);
    m_mails.push_back(added);
    return true;
}

bool MailDataManager::removeMail(uint32_t id) {
    auto it = find(id);
    if (it == m_mails.end()) return false;
    m_mails.erase(it);
    return true;
}

std::vector<MailDataManager::Entry> MailDataManager::mailsByTag(const std::vector<Entry>& mails, int tag) {
    std::vector<Entry> filtered;
    for (const Entry& mail : mails)
        if (tag == 0 || (mail->getMailCfg() && mail->getMailCfg()->tag == tag)) filtered.push_back(mail);
    sortByState(filtered);
    return filtered;
}

int MailDataManager::countUnhandled(const std::vector<Entry>& mails, int tag) {
    return int(std::count_if(mails.begin(), mails.end(), [tag](const Entry& mail) {
        const bool waiting = mail->getState() == 1 || mail->getState() == 2;
        return waiting && (tag == 0 || (mail->getMailCfg() && mail->getMailCfg()->tag == tag));
    }));
}

// A selection sort that takes the last of equal minima: the order of mails of equal state is
// the one the mail page has always shown.
void MailDataManager::sortByState(std::vector<Entry>& mails) {
    for (size_t i = 0; i + 1 < mails.size(); ++i) {
        size_t lowest = i;
        for (size_t j = i; j < mails.size(); ++j) {
            if (mails[j]->getState() <= mails[lowest]->getState()) lowest = j;
        }
        std::swap(mails[i], mails[lowest]);
    }
}
