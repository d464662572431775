#pragma once

#include <optional>
#include <string>
#include <vector>

#include "SubPayment.h"

// One payment method the platform offers: its grid images, the flow it runs, whether the player
// types the amount or card details, and its amounts, given either by the method itself or by
// each of its sub-options.
class Payment {
public:
    enum Method { kAlipay = 1, kMo9 = 2, kUnionPay = 3, kPrepaidCard = 4, kSms = 5 };

    // initWithName.
    Payment(std::string name, std::string res, std::string clickRes, int method, bool freeInput, bool card);

    void addSubPayment(const std::string& name, const std::string& display);
    // Adds to every sub-option of that name.
    void addSubPaymentValue(const std::string& name, long value);
    // The name of the first sub-option showing the text.
    std::optional<std::string> getSubpaymentName(const std::string& display) const;
    std::optional<std::vector<std::string>> getSubPaymentValues(const std::string& name) const;
    // The sub-options' display texts in order.
    std::optional<std::vector<std::string>> getSubPayments() const;
    bool hasSubpayment() const { return m_subpay.has_value(); }
    void addValue(long value);
    const std::optional<std::vector<long>>& getValues() const { return m_values; }

    const std::string& name() const { return m_name; }
    const std::string& resId() const { return m_resId; }
    const std::string& clickResId() const { return m_clickResId; }
    int method() const { return m_method; }
    bool freeInput() const { return m_freeInput; }
    bool card() const { return m_card; }

private:
    std::string m_name;
    std::string m_resId;
    std::string m_clickResId;
    int m_method;
    bool m_freeInput;
    bool m_card;
    std::optional<std::vector<SubPayment>> m_subpay;
    std::optional<std::vector<long>> m_values;
};
