#include "AlipaySDK.h"

#include "Network/HTTPRequestService.h"
#include "PaymentSheet.h"

namespace {

void notifyTrade(const std::string& orderString, AlipaySDK::CompletionBlock callback) {
    const std::map<std::string, std::string> fields = AlipaySDK::orderFields(orderString);
    auto field = [&fields](const char* name) {
        auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    HTTPRequest request;
    request.url = field("notify_url");
    request.fields = {{"out_trade_no", field("out_trade_no")},
                      {"total_fee", field("total_fee")},
                      {"trade_status", "TRADE_SUCCESS"},
                      {"order_info", orderString}};
    request.completion = [callback](const std::string& body, const HTTPRequest::Headers&) {
        callback(AlipaySDK::resultText(body.find("success") != std::string::npos ? "9000" : "4000"));
    };
    request.failure = [callback](const std::string&) { callback(AlipaySDK::resultText("6002")); };
    HTTPRequestService::shared().start(std::move(request));
}

}  // namespace

AlipaySDK& AlipaySDK::defaultService() {
    static auto* service = new AlipaySDK();
    return *service;
}

std::string AlipaySDK::resultText(const char* status) {
    return std::string("{\"memo\":{\"ResultStatus\":\"") + status + "\",\"memo\":\"\"}}";
}

std::map<std::string, std::string> AlipaySDK::orderFields(const std::string& orderString) {
    std::map<std::string, std::string> fields;
    size_t start = 0;
    while (start < orderString.size()) {
        const size_t equals = orderString.find("=\"", start);
        if (equals == std::string::npos) break;
        const size_t close = orderString.find('"', equals + 2);
        if (close == std::string::npos) break;
        fields[orderString.substr(start, equals - start)] = orderString.substr(equals + 2, close - equals - 2);
        start = close + 2;
    }
    return fields;
}

void AlipaySDK::payOrder(const std::string& orderString, const std::string&, CompletionBlock callback) {
    if (!callback) return;
    const std::map<std::string, std::string> fields = orderFields(orderString);
    auto field = [&fields](const char* name) {
        auto found = fields.find(name);
        return found == fields.end() ? std::string() : found->second;
    };
    PaymentSheet::show("支付宝", {"商品：" + field("subject"), "金额：" + field("total_fee") + "元"},
                       {{"确认付款", [orderString, callback] { notifyTrade(orderString, callback); }},
                        {"付款失败", [callback] { callback(resultText("4000")); }},
                        {"取消", [callback] { callback(resultText("6001")); }}});
}
