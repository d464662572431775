#include "MailInfo.h"

#include "GameServices.h"
#include "IPlatformBridge.h"
#include "MailConfigTable.h"
#include "out_base.pb.h"
#include "tools/CCHtmlTTF.h"

#include <algorithm>
#include <cstdlib>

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

namespace {

const uint32_t kRechargeMail = 24;
const char* const kAmountKey = "amount";

// The amount of a recharge mail in the player's currency: the leading integer times the factor,
// rounded half up.
std::string convertedAmount(const std::string& value) {
    const long amount = std::strtol(value.c_str(), nullptr, 10);
    return std::to_string(unsigned(double(amount > 0 ? amount : 0) * MailInfo::currencyFactor() + 0.5));
}

}  // namespace

double MailInfo::currencyFactor() {
    IPlatformBridge* platform = GameServices::platform();
    if (!platform || !platform->isSdkEnabled()) return 1;
    const float rate = platform->getCurrencyRate();
    return rate > 0.000001f ? 10.0 / rate : 1;
}

void MailInfo::getContent(std::string& content) const {
    content = m_config ? m_config->comment : std::string();
    for (size_t i = 0; i < m_keys.size() && i < m_values.size(); ++i) {
        const std::string& key = m_keys[i];
        if (key.empty()) continue;
        // A value may be another player's name or words: it goes in as text, never as markup.
        const std::string value = m_mailInfoId == kRechargeMail && key == kAmountKey
                                      ? convertedAmount(m_values[i])
                                      : engine::CCHtmlTTF::escapeText(m_values[i]);
        // A key at the very start or end of the template has no delimiter there: only the key goes.
        for (size_t at = content.find(key); at != std::string::npos; at = content.find(key, at)) {
            const size_t begin = at > 0 ? at - 1 : at;
            const size_t end = std::min(content.size(), at + key.size() + 1);
            content.replace(begin, end - begin, value);
            at = begin + value.size();
        }
    }
}
