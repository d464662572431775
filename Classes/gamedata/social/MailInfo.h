#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace out_base {
class Mail;
class SimpleMail;
}  // namespace out_base
namespace qorv {
struct MailCfg;
}

// One mail: ids and the parameters of its template; title and text come from the mail table.
class MailInfo {
public:
    // The state of a mail whose full record has not arrived yet.
    static constexpr uint32_t kStateNotArrived = UINT32_MAX;
    static constexpr uint32_t kDefaultHeroInfoId = 1002;

    void initWithSimpleMail(const out_base::SimpleMail& mail);
    void initWithMail(const out_base::Mail& mail);
    // Takes another record's data; the own sender hero stays (1002 when it was 0).
    void updateFrom(const MailInfo& other);

    uint32_t getId() const { return m_id; }
    uint32_t getSourceId() const { return m_sourceId; }
    uint32_t getState() const { return m_state; }
    void setState(uint32_t state) { m_state = state; }
    const std::vector<std::string>& getKeys() const { return m_keys; }
    const std::vector<std::string>& getValues() const { return m_values; }
    uint32_t getMailInfoId() const { return m_mailInfoId; }
    uint32_t getUserFirstHeroInfoId() const { return m_userFirstHeroInfoId; }
    // Null when the mail table has no row for the mail info id.
    const qorv::MailCfg* getMailCfg() const { return m_config; }
    // The template of the mail's row with its placeholders filled: each key together with the one
    // delimiter character on each side becomes its value, escaped for the rich-text label. Empty
    // without a row.
    void getContent(std::string& content) const;
    // The factor the amount of mail 24 is multiplied by: 10 over the platform's currency rate in an
    // SDK build with a rate above 0.000001, else 1.
    static double currencyFactor();

private:
    void setMailInfoId(uint32_t id);

    uint32_t m_id = 0;
    uint32_t m_sourceId = 0;
    uint32_t m_state = kStateNotArrived;
    std::vector<std::string> m_keys;
    std::vector<std::string> m_values;
    uint32_t m_mailInfoId = 0;
    const qorv::MailCfg* m_config = nullptr;
    uint32_t m_userFirstHeroInfoId = 0;
};
