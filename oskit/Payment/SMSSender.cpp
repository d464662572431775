#include "SMSSender.h"

#include "Network/HTTPRequestService.h"
#include "PaymentSheet.h"

namespace {

std::string& gateway() {
    static auto* url = new std::string();
    return *url;
}

void deliver(const std::string& to, const std::string& text, const std::function<void(bool)>& done) {
    HTTPRequest request;
    request.url = gateway();
    request.fields = {{"to", to}, {"text", text}};
    request.completion = [done](const std::string& body, const HTTPRequest::Headers&) {
        done(body.find("\"ok\"") != std::string::npos);
    };
    request.failure = [done](const std::string&) { done(false); };
    HTTPRequestService::shared().start(std::move(request));
}

}  // namespace

void SMSSender::setGatewayURL(const std::string& url) { gateway() = url; }

void SMSSender::send(const std::string& to, const std::string& text, std::function<void(bool sent)> done) {
    if (!done) return;
    PaymentSheet::show("短信", {"收件人：" + to, "内容：" + text},
                       {{"发送", [to, text, done] { deliver(to, text, done); }}, {"取消", [done] { done(false); }}});
}
