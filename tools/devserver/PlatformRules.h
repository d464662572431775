#pragma once

#include "devserver/http_server.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace devserver {

class World;

// The application as the platform knows it. The private key and the OAuth secret are made fresh
// for each run unless the caller sets its own.
struct PlatformApp {
    std::string appId = "10086";
    std::string appKey = "demo_client";
    std::string privateKey;
    std::string channel = "demo";
    std::string oauthClientId = "demo_oauth_cid01";
    std::string oauthClientSecret;
    // The public key (PEM) of the merchant's Alipay signing key; Alipay notifications whose order
    // it does not verify are refused.
    std::string alipayPublicKey;
};

// A pay order of the platform, as the pay page created it.
struct PlatformOrder {
    std::string orderId;
    std::string username;
    std::string userId;
    std::string productName;
    std::string appOrderId;
    std::string gateway;
    std::string orderType;
    std::string extra;
    long account = 0;
    // The amount the payment service names (yuan); the order's account when the game fixed one.
    long paidAmount = 0;
    bool paid = false;
    bool refused = false;
};

// One account of the platform: the password as the SDK sends it (its digest). An account read back
// from the state folder knows it only by the folder's salted digest of that (keptDigest).
struct PlatformAccount {
    std::string username;
    std::string passwordDigest;
    std::string userId;
    std::string phone;
    std::string keptDigest = {};

    bool passwordIs(const std::string& sentDigest) const;
};

// The publishing platform's web service of the demo world, under a path prefix of the web
// server: accounts and their login codes, OAuth tokens, pay orders and the statistics reports.
// Every signed call is checked as the platform checks it, so a wrongly signed request is refused.
class PlatformService {
public:
    using Query = HttpServer::Query;

    explicit PlatformService(World& world);

    void setApp(const PlatformApp& app);
    PlatformApp app() const;
    // Answers every call under prefix ("/tulm/").
    void install(HttpServer& web, const std::string& prefix);

    // The bodies of the calls received on one path ("data/login"), oldest first.
    std::vector<Query> received(const std::string& path) const;
    void addAccount(const PlatformAccount& account);
    bool hasAccount(const std::string& username) const;
    std::vector<PlatformAccount> accounts() const;

    // MD5 in upper-case hexadecimal, as the platform signs and stores passwords.
    static std::string md5(const std::string& text);

    // Phone binding, password change and recovery (PlatformAccountRules.cpp).
    // An access token of the account, as the token exchange gives one.
    std::string issueAccessToken(const std::string& username);
    // The user id of the account an access token was given to; empty for a token never given.
    std::string userOfAccessToken(const std::string& accessToken) const;
    std::optional<PlatformAccount> account(const std::string& username) const;
    // The verification codes the platform texted to a phone number, oldest first.
    std::vector<std::string> textMessages(const std::string& phone) const;

    // Pay orders and their payment services (PlatformPayRules.cpp). The listener hears each order
    // once, when it is paid, on the web server's thread.
    using PaidListener = std::function<void(const PlatformOrder& order)>;
    void setPaidListener(PaidListener listener);
    std::optional<PlatformOrder> order(const std::string& orderId) const;
    // The customer-service number, the SMS payment's number and command prefix.
    static constexpr const char* kSupportPhone = "400-800-1234";
    static constexpr const char* kSmsNumber = "10668888";
    static constexpr const char* kSmsPrefix = "TL";

private:
    using Answer = std::function<std::string(const Query&)>;

    void on(HttpServer& web, const std::string& prefix, const std::string& path, Answer answer,
            const char* contentType = "application/json");
    bool signedBy(const Query& query, const std::vector<const char*>& names) const;

    std::string registerAccount(const Query& query);
    std::string fastRegister(const Query& query);
    std::string login(const Query& query);
    std::string logout(const Query& query);
    std::string token(const Query& query);
    std::string me(const Query& query);
    std::string statistic(const Query& query);

    std::string newUserId();

    void installAccountRules(HttpServer& web, const std::string& prefix);
    std::string bindPhone(const Query& query);
    std::string activePhone(const Query& query);
    std::string changePassword(const Query& query);
    std::string sendRecoveryCode(const Query& query);
    std::string recoverPassword(const Query& query);
    PlatformAccount* accountOfToken(const Query& query);
    std::string textCode(const std::string& phone);

    void installPayRules(HttpServer& web, const std::string& prefix);
    std::string payConfig(const Query& query);
    std::string createOrder(const Query& query);
    std::string support(const Query& query);
    std::string notifyAlipay(const Query& query);
    std::string unionPay(const Query& query);
    std::string settleUnionPay(const Query& query);
    std::string mo9(const Query& query);
    std::string mo9Page(const Query& query);
    std::string mo9Pay(const Query& query);
    std::string orderCheck(const Query& query);
    std::string laka(const Query& query);
    std::string lakaCheck(const Query& query);
    std::string smsInfo(const Query& query);
    std::string smsGateway(const Query& query);
    std::string smsCheck(const Query& query);
    // The order of a Mo9 page's "order_id" when its "ticket" is the one given for it.
    PlatformOrder* mo9Order(const Query& query);
    // The order of the query's "order_id" when the access token is its owner's.
    PlatformOrder* ownedOrder(const Query& query);
    // Marks the order paid when the amount is what it asks; false (and the order untouched) else.
    bool settle(PlatformOrder& order, long amount);
    // Tells the listener of the orders settled since the last time; runs unlocked.
    void flushCredits();

    World& m_world;
    mutable std::mutex m_mutex;
    PlatformApp m_app;
    std::map<std::string, PlatformAccount> m_accounts;  // by name
    std::map<std::string, std::string> m_codes;         // login code -> account name
    std::map<std::string, std::string> m_tokens;        // access token -> account name
    std::map<std::string, std::vector<Query>> m_received;
    int m_nextUser = 100001;
    std::map<std::string, std::pair<std::string, std::string>> m_bindCodes;  // account -> phone, code
    std::map<std::string, std::string> m_recoveryCodes;                      // account -> code
    std::map<std::string, std::vector<std::string>> m_textMessages;          // phone -> codes

    std::map<std::string, PlatformOrder> m_orders;     // by order id
    std::map<std::string, std::string> m_unionPayTns;  // transaction number -> order id
    std::map<std::string, std::string> m_mo9Tickets;   // order id -> ticket of its Mo9 page
    std::map<std::string, std::string> m_usedCards;    // card id digest -> order id
    std::string m_baseUrl;
    int m_nextOrder = 900001;
    PaidListener m_paidListener;
    std::vector<PlatformOrder> m_toCredit;
};

}  // namespace devserver
