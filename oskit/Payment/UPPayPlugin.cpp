#include "UPPayPlugin.h"

#include "Network/HTTPRequestService.h"
#include "PaymentSheet.h"

namespace {

std::string& service() {
    static auto* url = new std::string();
    return *url;
}

void settle(const std::string& tn, UPPayPluginDelegate* delegate) {
    HTTPRequest request;
    request.url = service();
    request.fields = {{"tn", tn}, {"result", "paid"}};
    request.completion = [delegate](const std::string& body, const HTTPRequest::Headers&) {
        if (delegate) delegate->UPPayPluginResult(body.find("\"ok\"") != std::string::npos ? "success" : "fail");
    };
    request.failure = [delegate](const std::string&) {
        if (delegate) delegate->UPPayPluginResult("fail");
    };
    HTTPRequestService::shared().start(std::move(request));
}

}  // namespace

void UPPayPlugin::setServiceURL(const std::string& url) { service() = url; }

const std::string& UPPayPlugin::serviceURL() { return service(); }

bool UPPayPlugin::startPay(const std::string& tn, const std::string& mode, UIViewController*,
                           UPPayPluginDelegate* delegate) {
    if (tn.empty() || (mode != "00" && mode != "01")) return false;
    PaymentSheet::show("银联支付", {"交易流水号：" + tn},
                       {{"确认支付", [tn, delegate] { settle(tn, delegate); }},
                        {"支付失败",
                         [delegate] {
                             if (delegate) delegate->UPPayPluginResult("fail");
                         }},
                        {"取消支付", [delegate] {
                             if (delegate) delegate->UPPayPluginResult("cancel");
                         }}});
    return true;
}
