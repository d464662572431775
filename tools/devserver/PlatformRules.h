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
};

// One account of the platform: the password as the SDK sends it (its digest).
struct PlatformAccount {
    std::string username;
    std::string passwordDigest;
    std::string userId;
    std::string phone;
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

private:
    using Answer = std::function<std::string(const Query&)>;

    void on(HttpServer& web, const std::string& prefix, const std::string& path, Answer answer);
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
};

}  // namespace devserver
