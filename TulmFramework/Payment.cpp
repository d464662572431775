#include "Payment.h"

Payment::Payment(std::string name, std::string res, std::string clickRes, int method, bool freeInput, bool card)
    : m_name(std::move(name)),
      m_resId(std::move(res)),
      m_clickResId(std::move(clickRes)),
      m_method(method),
      m_freeInput(freeInput),
      m_card(card) {}

void Payment::addSubPayment(const std::string& name, const std::string& display) {
    if (!m_subpay) m_subpay.emplace();
    m_subpay->emplace_back(name, display);
}

void Payment::addSubPaymentValue(const std::string& name, long value) {
    if (!m_subpay) return;
    for (SubPayment& sub : *m_subpay)
        if (sub.name == name) sub.addValue(value);
}

std::optional<std::string> Payment::getSubpaymentName(const std::string& display) const {
    if (!m_subpay) return std::nullopt;
    for (const SubPayment& sub : *m_subpay)
        if (sub.display == display) return sub.name;
    return std::nullopt;
}

std::optional<std::vector<std::string>> Payment::getSubPaymentValues(const std::string& name) const {
    if (!m_subpay) return std::nullopt;
    for (const SubPayment& sub : *m_subpay)
        if (sub.name == name) return sub.values;
    return std::nullopt;
}

std::optional<std::vector<std::string>> Payment::getSubPayments() const {
    if (!m_subpay) return std::nullopt;
    std::vector<std::string> displays;
    for (const SubPayment& sub : *m_subpay) displays.push_back(sub.display);
    return displays;
}

void Payment::addValue(long value) {
    if (!m_values) m_values.emplace();
    m_values->push_back(value);
}
