// The platform's pay calls: the methods it offers, signed orders, and the payment services the
// demo world plays for them (Alipay's notification, the UnionPay service, the Mo9 page, the
// prepaid card service and the carrier's SMS gateway). An order is paid only by its service, for
// the amount it asks; the paid order goes to the listener, the game server, which credits it.
#include "devserver/PlatformKeys.h"
#include "devserver/PlatformRules.h"
#include "devserver/PlatformReplies.h"

#include <json/writer.h>

#include <cstdio>
#include <random>

namespace devserver {

namespace {

std::string member(const char* name) {
    Json::Value value;
    value[name] = "1";
    return answer(value);
}

long wholeNumber(const std::string& text) {
    try {
        return std::stol(text);
    } catch (...) {
        return -1;
    }
}

std::string randomTicket() {
    std::random_device device;
    std::string made;
    for (int i = 0; i < 20; ++i) made += char('a' + device() % 26);
    return made;
}

Json::Value amounts(std::initializer_list<int> values) {
    Json::Value list(Json::arrayValue);
    for (int value : values) list.append(value);
    return list;
}

Json::Value method(const char* name, const char* res, int kind, bool freeInput, bool card) {
    Json::Value config;
    config["name"] = name;
    config["res"] = res;
    config["method"] = kind;
    config["free_input"] = freeInput;
    config["card"] = card;
    return config;
}

// The methods the platform offers, with the demo offers' prices; for a price the game fixes (a
// nonzero account), that price alone.
Json::Value payConfigs(long account) {
    Json::Value configs(Json::arrayValue);
    Json::Value alipay = method("alipay_quick", "ali", 1, true, false);
    alipay["money_list"] = amounts({6, 30, 98});
    configs.append(alipay);
    Json::Value union_ = method("unionpay", "union", 3, true, false);
    union_["money_list"] = amounts({6, 30, 98});
    configs.append(union_);
    Json::Value mo9 = method("mo9", "mo9", 2, false, false);
    mo9["money_list"] = amounts({6, 30, 98});
    configs.append(mo9);
    Json::Value card = method("gamecard", "gamecard", 4, false, true);
    Json::Value mobile, telecom;
    mobile["name"] = "SZX";
    mobile["display"] = "移动充值卡";
    mobile["money_list"] = amounts({6, 30, 98});
    telecom["name"] = "TELECOM";
    telecom["display"] = "电信充值卡";
    telecom["money_list"] = amounts({30, 98});
    card["sub"].append(mobile);
    card["sub"].append(telecom);
    configs.append(card);
    Json::Value sms = method("sms", "sms", 5, false, false);
    sms["money_list"] = amounts({6, 30});
    configs.append(sms);
    if (account <= 0) return configs;
    for (Json::Value& config : configs) {
        if (config.isMember("sub"))
            for (Json::Value& sub : config["sub"]) sub["money_list"] = amounts({int(account)});
        else
            config["money_list"] = amounts({int(account)});
    }
    return configs;
}

// The merchant's signature over the order part of a signed Alipay order string.
bool alipayOrderVerifies(const std::string& signedOrder, const std::string& publicKeyPem) {
    const std::string marker = "&sign=\"";
    const size_t at = signedOrder.rfind(marker);
    if (at == std::string::npos) return false;
    const size_t end = signedOrder.find('"', at + marker.size());
    return alipaySignatureVerifies(signedOrder.substr(0, at),
                                   signedOrder.substr(at + marker.size(), end - at - marker.size()), publicKeyPem);
}

// The value of one key="value" field of an Alipay order string.
std::string alipayField(const std::string& orderString, const std::string& key) {
    const std::string start = key + "=\"";
    size_t at = orderString.rfind("&" + start);
    at = at == std::string::npos ? (orderString.rfind(start, 0) == 0 ? 0 : std::string::npos) : at + 1;
    if (at == std::string::npos) return std::string();
    const size_t close = orderString.find('"', at + start.size());
    return orderString.substr(at + start.size(), close - at - start.size());
}

const char kHtml[] = "text/html; charset=utf-8";

std::string mo9Html(const std::string& body) {
    return "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Mo9</title></head>\n<body>\n"
           "<h1>Mo9 先玩后付</h1>\n" +
           body + "\n</body></html>\n";
}

}  // namespace

void PlatformService::installPayRules(HttpServer& web, const std::string& prefix) {
    m_baseUrl = web.url(prefix);
    auto route = [this, &web, &prefix](const char* path, std::string (PlatformService::*rule)(const Query&),
                                       const char* contentType = "application/json") {
        on(
            web, prefix, path,
            [this, rule](const Query& query) {
                const std::string reply = (this->*rule)(query);
                flushCredits();
                return reply;
            },
            contentType);
    };
    route("pay/config", &PlatformService::payConfig);
    route("pay/create_order_new", &PlatformService::createOrder);
    route("game/support", &PlatformService::support);
    route("pay/notify_alipay", &PlatformService::notifyAlipay);
    route("pay/unionpay", &PlatformService::unionPay);
    route("unionpay/settle", &PlatformService::settleUnionPay);
    route("pay/mo9", &PlatformService::mo9);
    route("mo9/page", &PlatformService::mo9Page, kHtml);
    route("mo9/pay", &PlatformService::mo9Pay, kHtml);
    route("pay/order_check", &PlatformService::orderCheck);
    route("pay/laka", &PlatformService::laka);
    route("pay/laka_check", &PlatformService::lakaCheck);
    route("pay/sms_um_info", &PlatformService::smsInfo);
    route("sms/gateway", &PlatformService::smsGateway);
    route("pay/sms_um_check", &PlatformService::smsCheck);
}

void PlatformService::setPaidListener(PaidListener listener) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paidListener = std::move(listener);
}

std::optional<PlatformOrder> PlatformService::order(const std::string& orderId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_orders.find(orderId);
    if (found == m_orders.end()) return std::nullopt;
    return found->second;
}

void PlatformService::flushCredits() {
    std::vector<PlatformOrder> paid;
    PaidListener listener;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        paid.swap(m_toCredit);
        listener = m_paidListener;
    }
    if (listener)
        for (const PlatformOrder& order : paid) listener(order);
}

bool PlatformService::settle(PlatformOrder& order, long amount) {
    if (order.paid) return true;
    if (order.refused || amount <= 0 || (order.account != 0 && amount != order.account)) return false;
    order.paid = true;
    order.paidAmount = amount;
    m_toCredit.push_back(order);
    return true;
}

PlatformOrder* PlatformService::ownedOrder(const Query& query) {
    auto token = m_tokens.find(parameter(query, "access_token"));
    auto found = m_orders.find(parameter(query, "order_id"));
    if (token == m_tokens.end() || found == m_orders.end() || found->second.username != token->second) return nullptr;
    return &found->second;
}

std::string PlatformService::payConfig(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!signedBy(query, {"account", "client_id"})) return failure("access_denied");
    Json::Value reply;
    reply["configs"] = payConfigs(wholeNumber(parameter(query, "account")));
    return answer(reply);
}

// Signed over every field in name order, "extend" only when it says something; the order's id
// comes back signed with the application's key, so that the pay page can tell it is ours.
std::string PlatformService::createOrder(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<const char*> names{"access_token", "account", "app_name", "app_order_id", "channel", "client_id"};
    if (!parameter(query, "extend").empty()) names.push_back("extend");
    for (const char* name : {"extra", "gateway", "order_type", "product_id", "product_name", "user_id"})
        names.push_back(name);
    if (!signedBy(query, names)) return failure("access_denied");
    auto token = m_tokens.find(parameter(query, "access_token"));
    if (token == m_tokens.end()) return failure("invalid_token");
    if (m_accounts[token->second].userId != parameter(query, "user_id")) return failure("access_denied");
    for (const auto& entry : m_orders)
        if (entry.second.appOrderId == parameter(query, "app_order_id")) return failure("duplicate_order");
    PlatformOrder order;
    order.orderId = std::to_string(m_nextOrder++);
    order.username = token->second;
    order.userId = parameter(query, "user_id");
    order.productName = parameter(query, "product_name");
    order.appOrderId = parameter(query, "app_order_id");
    order.gateway = parameter(query, "gateway");
    order.orderType = parameter(query, "order_type");
    order.extra = parameter(query, "extra");
    order.account = wholeNumber(parameter(query, "account"));
    m_orders[order.orderId] = order;
    Json::Value reply;
    reply["order_id"] = order.orderId;
    reply["sign"] = md5(m_app.privateKey + "order_id" + order.orderId);
    return answer(reply);
}

std::string PlatformService::support(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (parameter(query, "app_id") != m_app.appId) return failure("unauthorized_client");
    Json::Value reply;
    reply["support"]["phone"] = kSupportPhone;
    return answer(reply);
}

// Alipay tells of a trade with the order string the merchant signed: the signature, the trade
// number and the amount must all agree with an order of ours.
std::string PlatformService::notifyAlipay(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string signedOrder = parameter(query, "order_info");
    if (parameter(query, "trade_status") != "TRADE_SUCCESS" || !alipayOrderVerifies(signedOrder, m_app.alipayPublicKey))
        return "fail";
    const std::string tradeNo = alipayField(signedOrder, "out_trade_no");
    auto found = m_orders.find(tradeNo);
    if (found == m_orders.end() || tradeNo != parameter(query, "out_trade_no")) return "fail";
    const std::string fee = alipayField(signedOrder, "total_fee");
    char expected[32];
    std::snprintf(expected, sizeof expected, "%ld.00", wholeNumber(fee.substr(0, fee.find('.'))));
    if (fee != expected) return "fail";
    return settle(found->second, wholeNumber(fee.substr(0, fee.find('.')))) ? "success" : "fail";
}

std::string PlatformService::unionPay(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformOrder* order = ownedOrder(query);
    if (!order) return failure("invalid_order");
    order->paidAmount = wholeNumber(parameter(query, "amout"));
    const std::string tn = randomTicket();
    m_unionPayTns[tn] = order->orderId;
    Json::Value reply;
    reply["tn"] = tn;
    return answer(reply);
}

std::string PlatformService::settleUnionPay(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto tn = m_unionPayTns.find(parameter(query, "tn"));
    if (tn == m_unionPayTns.end() || parameter(query, "result") != "paid") return failure("invalid_tn");
    PlatformOrder& order = m_orders[tn->second];
    m_unionPayTns.erase(tn);
    return settle(order, order.paidAmount) ? member("ok") : failure("amount_mismatch");
}

std::string PlatformService::mo9(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformOrder* order = ownedOrder(query);
    if (!order) return failure("invalid_order");
    order->paidAmount = wholeNumber(parameter(query, "amout"));
    const std::string ticket = randomTicket();
    m_mo9Tickets[order->orderId] = ticket;
    Json::Value reply;
    reply["url"] = m_baseUrl + "mo9/page?order_id=" + order->orderId + "&ticket=" + ticket;
    return answer(reply);
}

// The Mo9 pages, which the payer's browser shows: the order with its pay link, and the answer
// of the link, which pays the order of the ticket.
PlatformOrder* PlatformService::mo9Order(const Query& query) {
    auto ticket = m_mo9Tickets.find(parameter(query, "order_id"));
    if (ticket == m_mo9Tickets.end() || ticket->second != parameter(query, "ticket")) return nullptr;
    return &m_orders[ticket->first];
}

std::string PlatformService::mo9Page(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const PlatformOrder* order = mo9Order(query);
    if (!order) return mo9Html("<p>付款链接无效</p>");
    return mo9Html("<p>订单 " + order->orderId + "：" + std::to_string(order->paidAmount) +
                   " 元</p>\n<p><a href=\"pay?order_id=" + order->orderId +
                   "&amp;ticket=" + parameter(query, "ticket") + "\">确认付款</a></p>");
}

std::string PlatformService::mo9Pay(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformOrder* order = mo9Order(query);
    if (!order || !settle(*order, order->paidAmount)) return mo9Html("<p>付款失败</p>");
    return mo9Html("<p>付款成功，请回到游戏点击“支付成功”</p>");
}

std::string PlatformService::orderCheck(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_orders.find(parameter(query, "order_id"));
    return found != m_orders.end() && found->second.paid ? member("ok") : member("unknow");
}

// The card service: a card pays once; its password has to be at least eight characters.
std::string PlatformService::laka(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformOrder* order = ownedOrder(query);
    if (!order) return failure("invalid_order");
    const std::string card = parameter(query, "card_id");
    if (card.empty()) return failure("invalid_card");
    const std::string cardKey = md5(card);
    if (m_usedCards.count(cardKey)) return member("used");
    if (parameter(query, "card_password").size() < 8 || !settle(*order, wholeNumber(parameter(query, "amout")))) {
        order->refused = true;
        return member("accepted");
    }
    m_usedCards[cardKey] = order->orderId;
    return member("accepted");
}

std::string PlatformService::lakaCheck(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformOrder* order = ownedOrder(query);
    if (!order) return failure("invalid_order");
    if (order->refused) return member("failed");
    return order->paid ? member("ok") : answer(Json::Value(Json::objectValue));
}

std::string PlatformService::smsInfo(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_tokens.count(parameter(query, "access_token"))) return failure("invalid_token");
    Json::Value reply;
    reply["phone"] = kSmsNumber;
    reply["prefix"] = kSmsPrefix;
    return answer(reply);
}

// The carrier hands over a message sent to the platform's number: "DC1*" + prefix + order id
// pays that SMS order.
std::string PlatformService::smsGateway(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string command = std::string("DC1*") + kSmsPrefix;
    const std::string text = parameter(query, "text");
    if (parameter(query, "to") != kSmsNumber || text.rfind(command, 0) != 0) return failure("undeliverable");
    auto found = m_orders.find(text.substr(command.size()));
    if (found == m_orders.end() || found->second.extra.rfind("sms:", 0) != 0) return member("ok");
    settle(found->second, wholeNumber(found->second.extra.substr(4)));
    return member("ok");
}

std::string PlatformService::smsCheck(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformOrder* order = ownedOrder(query);
    if (!order) return failure("invalid_order");
    return order->paid ? member("ok") : answer(Json::Value(Json::objectValue));
}

}  // namespace devserver
