#pragma once

#include <functional>
#include <map>
#include <string>

// The Alipay payment library: its cashier for a signed order string. Paying sends Alipay's
// notification of the trade to the order's "notify_url", carrying the signed order so that the
// merchant can check it; the result text ({"memo":{"ResultStatus":...}}) then reaches the
// callback. 9000 paid, 4000 failed, 6001 cancelled, 6002 no network.
class AlipaySDK {
public:
    using CompletionBlock = std::function<void(const std::string& resultText)>;

    static AlipaySDK& defaultService();

    void payOrder(const std::string& orderString, const std::string& fromScheme, CompletionBlock callback);

    // The fields of an order string (key="value"&...), quotation marks taken off.
    static std::map<std::string, std::string> orderFields(const std::string& orderString);
    static std::string resultText(const char* status);
};
