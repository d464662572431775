#include "devserver/PlatformRules.h"
#include "devserver/PlatformReplies.h"

#include "devserver/World.h"
#include "devserver/WorldStateStore.h"

#include <json/writer.h>
#include <openssl/evp.h>

#include <random>

namespace devserver {

namespace {

std::string randomText(size_t length) {
    static const char letters[] = "abcdefghijkmnpqrstuvwxyz23456789";
    std::random_device device;
    std::string made;
    for (size_t i = 0; i < length; ++i) made += letters[device() % (sizeof(letters) - 1)];
    return made;
}

}  // namespace

PlatformService::PlatformService(World& world) : m_world(world) {
    m_app.privateKey = randomText(32);
    m_app.oauthClientSecret = randomText(12) + "_" + randomText(7);
    const Json::Value& accounts = world.settings()["accounts"];
    // The demo account of the world is also a platform account: its platform user id is its uuid.
    if (accounts.isArray() && !accounts.empty()) {
        const Json::Value& platform = world.settings()["platform"];
        PlatformAccount demo;
        demo.username = platform.get("demo_username", "demo").asString();
        demo.passwordDigest = md5(platform.get("demo_password", "demo-pass").asString());
        demo.userId = accounts[0]["uuid"].asString();
        m_accounts[demo.username] = demo;
    }
}

std::string PlatformService::md5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

void PlatformService::setApp(const PlatformApp& app) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_app = app;
}

PlatformApp PlatformService::app() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_app;
}

std::vector<PlatformService::Query> PlatformService::received(const std::string& path) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_received.find(path);
    return found == m_received.end() ? std::vector<Query>() : found->second;
}

void PlatformService::addAccount(const PlatformAccount& account) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_accounts[account.username] = account;
}

bool PlatformService::hasAccount(const std::string& username) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_accounts.count(username) != 0;
}

std::vector<PlatformAccount> PlatformService::accounts() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<PlatformAccount> all;
    for (const auto& entry : m_accounts) all.push_back(entry.second);
    return all;
}

bool PlatformAccount::passwordIs(const std::string& sentDigest) const {
    return passwordDigest.empty() ? !keptDigest.empty() && WorldStateStore::matches(keptDigest, sentDigest)
                                  : passwordDigest == sentDigest;
}

void PlatformService::on(HttpServer& web, const std::string& prefix, const std::string& path, Answer answer,
                         const char* contentType) {
    web.handle(prefix + path, [this, path, answer, contentType](const Query& query) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Query kept = query;
            // A prepaid card's password is checked, never kept.
            if (kept.count("card_password")) kept["card_password"] = "(checked)";
            m_received[path].push_back(kept);
        }
        HttpRoute route;
        route.body = answer(query);
        route.contentType = contentType;
        return route;
    });
}

void PlatformService::install(HttpServer& web, const std::string& prefix) {
    on(web, prefix, "oauth2/register", [this](const Query& query) { return registerAccount(query); });
    on(web, prefix, "oauth2/fast_register", [this](const Query& query) { return fastRegister(query); });
    on(web, prefix, "oauth2/login", [this](const Query& query) { return login(query); });
    on(web, prefix, "oauth2/logout", [this](const Query& query) { return logout(query); });
    on(web, prefix, "oauth2/token", [this](const Query& query) { return token(query); });
    on(web, prefix, "user/me", [this](const Query& query) { return me(query); });
    for (const char* report : {"data/install", "data/loading", "data/active", "data/create_role", "data/login",
                               "data/logout", "data/level", "data/error"})
        on(web, prefix, report, [this](const Query& query) { return statistic(query); });
    installAccountRules(web, prefix);
    installPayRules(web, prefix);
}

// The signature: the MD5 of the private key followed by each signed field's name and value, in
// ascending order of the names; the client must be this application.
bool PlatformService::signedBy(const Query& query, const std::vector<const char*>& names) const {
    std::string joined = m_app.privateKey;
    for (const char* name : names) joined += std::string(name) + parameter(query, name);
    return parameter(query, "client_id") == m_app.appKey && parameter(query, "sign") == md5(joined);
}

std::string PlatformService::newUserId() { return std::to_string(m_nextUser++); }

std::string PlatformService::registerAccount(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!signedBy(query, {"channel", "client_id", "imei", "password", "username"})) return failure("access_denied");
    const std::string username = parameter(query, "username");
    if (username.empty() || parameter(query, "password").empty()) return failure("invalid_request");
    if (m_accounts.count(username)) return failure("duplicate_username");
    m_accounts[username] = PlatformAccount{username, parameter(query, "password"), newUserId(), ""};
    return ok();
}

std::string PlatformService::fastRegister(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!signedBy(query, {"channel", "client_id", "imei"})) return failure("access_denied");
    std::string username;
    do {
        username = "tulm" + randomText(6);
    } while (m_accounts.count(username));
    const std::string password = randomText(8);
    m_accounts[username] = PlatformAccount{username, md5(password), newUserId(), ""};
    Json::Value answer;
    answer["user_id"] = username;
    answer["password"] = password;
    return devserver::answer(answer);
}

std::string PlatformService::login(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!signedBy(query, {"channel", "client_id", "imei", "password", "username"})) return failure("access_denied");
    auto found = m_accounts.find(parameter(query, "username"));
    if (found == m_accounts.end()) return failure("username_not_exist");
    if (!found->second.passwordIs(parameter(query, "password"))) return failure("username_or_password_error");
    const std::string code = randomText(24);
    m_codes[code] = found->first;
    Json::Value answer;
    answer["code"] = code;
    return devserver::answer(answer);
}

std::string PlatformService::logout(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!signedBy(query, {"client_id", "username"})) return failure("access_denied");
    if (!m_accounts.count(parameter(query, "username"))) return failure("username_not_exist");
    return ok();
}

// The authorisation code is good for one exchange. The user gets a player account of the world
// under the platform user id; the game's login checks the access token with the platform.
std::string PlatformService::token(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (parameter(query, "client_id") != m_app.oauthClientId ||
        parameter(query, "client_secret") != m_app.oauthClientSecret)
        return failure("unauthorized_client");
    if (parameter(query, "grant_type") != "authorization_code" || parameter(query, "redirect_uri") != "oob")
        return failure("invalid_request");
    auto code = m_codes.find(parameter(query, "code"));
    if (code == m_codes.end()) return failure("access_denied");
    const PlatformAccount& account = m_accounts[code->second];
    m_codes.erase(code);
    std::lock_guard<std::recursive_mutex> world(m_world.mutex());
    if (!m_world.findAccount(account.userId)) {
        WorldAccount made;
        made.uuid = account.userId;
        made.email = account.username + "@platform.local";
        made.password = randomText(16);
        m_world.addAccount(made);
    }
    const std::string accessToken = randomText(32);
    m_tokens[accessToken] = account.username;
    Json::Value answer;
    answer["access_token"] = accessToken;
    answer["token_type"] = "bearer";
    return devserver::answer(answer);
}

std::string PlatformService::userOfAccessToken(const std::string& accessToken) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_tokens.find(accessToken);
    if (found == m_tokens.end()) return std::string();
    auto account = m_accounts.find(found->second);
    return account == m_accounts.end() ? std::string() : account->second.userId;
}

std::string PlatformService::me(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_tokens.find(parameter(query, "access_token"));
    if (found == m_tokens.end()) return failure("access_denied");
    Json::Value answer;
    answer["id"] = m_accounts[found->second].userId;
    return devserver::answer(answer);
}

std::string PlatformService::statistic(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string appId = query.count("appId") ? parameter(query, "appId") : parameter(query, "app_id");
    if (appId != m_app.appId) return failure("unauthorized_client");
    return ok();
}

}  // namespace devserver
