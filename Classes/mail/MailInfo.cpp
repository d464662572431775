#include "MailInfo.h"

#include "MailConfigTable.h"
#include "out_base.pb.h"

void MailInfo::setMailInfoId(uint32_t id) {
    m_mailInfoId = id;
    m_config = id <= uint32_t(INT32_MAX) ? qorv::MailConfigTable::getInstance()->getMailCfg(int(id)) : nullptr;
}

void MailInfo::initWithSimpleMail(const out_base::SimpleMail& mail) {
    m_id = mail.id();
    setMailInfoId(mail.mail_info_id());
    m_sourceId = 0;
    m_userFirstHeroInfoId = mail.user_first_hero_info_id() != 0 ? mail.user_first_hero_info_id() : kDefaultHeroInfoId;
}

void MailInfo::initWithMail(const out_base::Mail& mail) {
    m_id = mail.id();
    m_sourceId = mail.source_id();
    m_state = mail.state();
    m_keys.insert(m_keys.end(), mail.key().begin(), mail.key().end());
    m_values.insert(m_values.end(), mail.value().begin(), mail.value().end());
    setMailInfoId(mail.mail_info_id());
}

void MailInfo::updateFrom(const MailInfo& other) {
    m_id = other.m_id;
    m_sourceId = other.m_sourceId;
    m_state = other.m_state;
    m_keys = other.m_keys;
    m_values = other.m_values;
    setMailInfoId(other.m_mailInfoId);
    if (m_userFirstHeroInfoId == 0) m_userFirstHeroInfoId = kDefaultHeroInfoId;
}
