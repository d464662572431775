// The platform's account calls of the assistant and the recovery views: binding a phone with a
// texted code, changing the password with the access token, and resetting it with a code texted
// to the bound phone. Codes are the world's "platform.sms_code" (default "123456"), so a person
// at the window can type it; tests read the texted codes.
#include "devserver/PlatformRules.h"
#include "devserver/PlatformReplies.h"
#include "devserver/World.h"

#include <json/writer.h>

#include <random>

namespace devserver {

void PlatformService::installAccountRules(HttpServer& web, const std::string& prefix) {
    on(web, prefix, "user/bind_phone", [this](const Query& query) { return bindPhone(query); });
    on(web, prefix, "user/active_phone", [this](const Query& query) { return activePhone(query); });
    on(web, prefix, "user/change_password", [this](const Query& query) { return changePassword(query); });
    on(web, prefix, "user/cp_phone", [this](const Query& query) { return sendRecoveryCode(query); });
    on(web, prefix, "user/ccp_phone", [this](const Query& query) { return recoverPassword(query); });
}

std::string PlatformService::issueAccessToken(const std::string& username) {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::random_device device;
    std::string token = "demo-token-";
    for (int i = 0; i < 16; ++i) token += char('a' + device() % 26);
    m_tokens[token] = username;
    return token;
}

std::optional<PlatformAccount> PlatformService::account(const std::string& username) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_accounts.find(username);
    if (found == m_accounts.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> PlatformService::textMessages(const std::string& phone) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_textMessages.find(phone);
    return found == m_textMessages.end() ? std::vector<std::string>() : found->second;
}

PlatformAccount* PlatformService::accountOfToken(const Query& query) {
    auto token = m_tokens.find(parameter(query, "access_token"));
    if (token == m_tokens.end()) return nullptr;
    auto found = m_accounts.find(token->second);
    return found == m_accounts.end() ? nullptr : &found->second;
}

std::string PlatformService::textCode(const std::string& phone) {
    const std::string code = m_world.settings()["platform"].get("sms_code", "123456").asString();
    m_textMessages[phone].push_back(code);
    return code;
}

std::string PlatformService::bindPhone(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformAccount* owner = accountOfToken(query);
    if (!owner) return failure("access_denied");
    const std::string phone = parameter(query, "phone");
    if (phone.empty()) return failure("invalid_request");
    for (const auto& [name, account] : m_accounts)
        if (account.phone == phone && name != owner->username) return failure("duplicate_phone");
    m_bindCodes[owner->username] = {phone, textCode(phone)};
    return ok();
}

// A wrong code is answered with neither "ok" nor "error".
std::string PlatformService::activePhone(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformAccount* owner = accountOfToken(query);
    if (!owner) return failure("access_denied");
    auto pending = m_bindCodes.find(owner->username);
    if (pending == m_bindCodes.end() || pending->second.second != parameter(query, "verify")) {
        Json::Value refused;
        refused["result"] = "0";
        return answer(refused);
    }
    owner->phone = pending->second.first;
    m_bindCodes.erase(pending);
    return ok();
}

std::string PlatformService::changePassword(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformAccount* owner = accountOfToken(query);
    if (!owner) return failure("access_denied");
    if (!query.count("old_password") || !owner->passwordIs(parameter(query, "old_password")))
        return failure("username_or_password_error");
    if (parameter(query, "new_password").empty()) return failure("invalid_request");
    owner->passwordDigest = parameter(query, "new_password");
    owner->keptDigest.clear();
    return ok();
}

namespace {

// The account of a name, or the one whose bound phone it is.
template <typename Accounts>
auto findByNameOrPhone(Accounts& accounts, const std::string& text) -> decltype(&accounts.begin()->second) {
    auto found = accounts.find(text);
    if (found != accounts.end()) return &found->second;
    for (auto& entry : accounts)
        if (!text.empty() && entry.second.phone == text) return &entry.second;
    return nullptr;
}

}  // namespace

std::string PlatformService::sendRecoveryCode(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformAccount* account = findByNameOrPhone(m_accounts, parameter(query, "username"));
    if (!account) return failure("username_not_exist");
    if (account->phone.empty()) return failure("unset_phone");
    m_recoveryCodes[account->username] = textCode(account->phone);
    return ok();
}

std::string PlatformService::recoverPassword(const Query& query) {
    std::lock_guard<std::mutex> lock(m_mutex);
    PlatformAccount* account = findByNameOrPhone(m_accounts, parameter(query, "username"));
    if (!account) return failure("username_not_exist");
    auto code = m_recoveryCodes.find(account->username);
    if (code == m_recoveryCodes.end() || code->second != parameter(query, "verify")) return failure("invalid_request");
    if (parameter(query, "password").empty()) return failure("invalid_request");
    account->passwordDigest = parameter(query, "password");
    account->keptDigest.clear();
    m_recoveryCodes.erase(code);
    return ok();
}

}  // namespace devserver
