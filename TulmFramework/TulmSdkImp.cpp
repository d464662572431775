#include "TulmSdkImp.h"

#include "Foundation/DirectoryLock.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "Security/DeviceIdentifier.h"
#include "Security/SecKeychain.h"
#include "TulmCommonApi.h"
#include "UIKit/UIDevice.h"

#include <filesystem>

const char* const TulmSdkImp::kKeychainService = "com.tulm.sdk";
const char* const TulmSdkImp::kPrivateKeyAccount = "TULM_APPPRIVATEKEY";
const char* const TulmSdkImp::kPasswordService = "com.tulm.sdk.accounts";

namespace {

const int kInstallAttempts = 3;
const char* const kInnerKeys[] = {"TULM_APPID", "TULM_APPKEY", "TULM_CHANNEL", "TULM_IMEI"};
const char* const kBundleKeys[] = {"TULM_APPID", "TULM_APPKEY", "TULM_CHANNEL"};

std::string documentsFile(const char* name) {
    return NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true).front() + "/" + name;
}

std::string bundleConfigurationPath() { return NSBundle::mainBundle().pathForResource("tulm", "plist", ""); }

std::string stringFor(const NSPropertyList& dictionary, const char* key) {
    const NSPropertyList* value = dictionary.objectForKey(key);
    return value && value->kind() == NSPropertyList::Kind::String ? value->stringValue() : std::string();
}

}  // namespace

TulmSdkImp* TulmSdkImp::sharedInstance() {
    // Kept until the process ends, with the views it holds.
    static TulmSdkImp* instance = new TulmSdkImp();
    return instance;
}

std::string TulmSdkImp::settingValue(const char* key) const {
    auto found = m_setting.find(key);
    return found == m_setting.end() ? std::string() : found->second;
}

std::optional<std::string> TulmSdkImp::optionalSetting(const char* key) const {
    auto found = m_setting.find(key);
    if (found == m_setting.end()) return std::nullopt;
    return found->second;
}

std::string TulmSdkImp::bundleId() const { return NSBundle::mainBundle().bundleIdentifier(); }

void TulmSdkImp::init(bool, TulmSuccessBlock success, TulmFailedBlock failed) {
    m_username.reset();
    m_setting.clear();
    m_privateKey.clear();
    if (loadInnerConfiguration()) {
        finishInit(success);
        return;
    }
    if (!loadBundleConfiguration()) {
        m_setting.clear();
        if (failed) failed(tulm::kConfigurationMissing);
        return;
    }
    sendInstallReport(1, std::move(success), std::move(failed));
}

std::string TulmSdkImp::keychainAccount(const std::string& account, const std::string& platformBaseUrl) {
    return account + " " + platformBaseUrl;
}

std::optional<std::string> TulmSdkImp::keychainSecret(const std::string& service, const std::string& account) {
    const SecKeychain keychain = SecKeychain::standard();
    if (std::optional<std::string> own =
            keychain.stringFor(service, keychainAccount(account, TulmCommonApi::sharedInstance()->baseUrl())))
        return own;
    return keychain.stringFor(service, account);
}

// The private key of an earlier installation that still sits in the file moves to the keychain.
bool TulmSdkImp::loadInnerConfiguration() {
    const std::string path = documentsFile("tulm_inner.plist");
    NSPropertyList inner = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    if (inner.kind() != NSPropertyList::Kind::Dictionary) return false;
    SecKeychain keychain = SecKeychain::standard();
    if (inner.objectForKey(kPrivateKeyAccount)) {
        keychain.setString(kKeychainService, kPrivateKeyAccount, stringFor(inner, kPrivateKeyAccount));
        inner.removeObjectForKey(kPrivateKeyAccount);
        NSPropertyListSerialization::writePropertyListToFile(inner, path, true);
    }
    for (const char* key : kInnerKeys) m_setting[key] = stringFor(inner, key);
    m_privateKey = keychainSecret(kKeychainService, kPrivateKeyAccount).value_or(std::string());
    return true;
}

// The bundle holds the public part of the configuration; the private key is provisioned into the
// keychain. A bundle that still carries a key is not trusted with it.
bool TulmSdkImp::loadBundleConfiguration() {
    const std::string path = bundleConfigurationPath();
    if (path.empty()) return false;
    const NSPropertyList bundle = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    if (bundle.kind() != NSPropertyList::Kind::Dictionary) return false;
    if (bundle.objectForKey(kPrivateKeyAccount))
        NSLog("TulmSdk: the bundle configuration carries a private key; it is ignored");
    std::optional<std::string> key = keychainSecret(kKeychainService, kPrivateKeyAccount);
    if (!key || key->empty()) {
        NSLog("TulmSdk: no application private key is provisioned in the keychain");
        return false;
    }
    for (const char* name : kBundleKeys) m_setting[name] = stringFor(bundle, name);
    m_setting["TULM_IMEI"] = DeviceIdentifier::identifier();
    m_privateKey = *key;
    return true;
}

void TulmSdkImp::sendInstallReport(int attempt, TulmSuccessBlock success, TulmFailedBlock failed) {
    const UIDevice& device = UIDevice::currentDevice();
    TulmCommonApi::sharedInstance()->install(
        appId(), imei(), channel(), device.model(), device.systemVersion(),
        [this, success](const std::string&, const TulmRPC::Headers&) {
            writeInnerConfiguration();
            finishInit(success);
        },
        [this, attempt, success, failed](const std::string& error) {
            NSLog("TulmSdk: install report failed: %s", error.c_str());
            if (attempt < kInstallAttempts) {
                sendInstallReport(attempt + 1, success, failed);
                return;
            }
            m_setting.clear();
            m_privateKey.clear();
            if (failed) failed(tulm::kInstallReportFailed);
        });
}

bool TulmSdkImp::writeInnerConfiguration() const {
    NSPropertyList inner = NSPropertyList::dictionary();
    for (const char* key : kInnerKeys) inner.setObjectForKey(key, NSPropertyList::string(settingValue(key)));
    return NSPropertyListSerialization::writePropertyListToFile(inner, documentsFile("tulm_inner.plist"), true);
}

void TulmSdkImp::finishInit(const TulmSuccessBlock& success) {
    loadUsers();
    fillErrors();
    if (success) success(std::string());
}

void TulmSdkImp::loadUsers() {
    m_userinfo.clear();
    m_defaultUsername.clear();
    m_changedUsers.clear();
    m_defaultChosen = false;
    saveUsers();
}

// Another client on the same home may have saved its accounts since this one read them: the file
// as it is now, with the accounts added or removed here over it, is written back under the
// directory's lock, and becomes this client's list. The default is this client's when it chose
// one, the file's otherwise. Plain passwords an earlier installation left in the file move to the
// keychain. The file is written only when something changed.
void TulmSdkImp::saveUsers() {
    const std::string path = documentsFile("userinfo.plist");
    const DirectoryLock lock(path.substr(0, path.rfind('/')));
    const NSPropertyList file = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    bool rewrite = file.kind() != NSPropertyList::Kind::Dictionary || !m_changedUsers.empty() || m_defaultChosen;
    std::map<std::string, std::string> merged = savedUsers(file, rewrite);
    for (const std::string& name : m_changedUsers) {
        auto here = m_userinfo.find(name);
        if (here == m_userinfo.end())
            merged.erase(name);
        else
            merged[name] = here->second;
    }
    std::string chosen = m_defaultChosen ? m_defaultUsername : stringFor(file, "default");
    if (m_changedUsers.count(chosen) && !merged.count(chosen))
        chosen = merged.empty() ? std::string() : merged.begin()->first;
    m_userinfo = std::move(merged);
    m_defaultUsername = chosen;
    m_changedUsers.clear();
    m_defaultChosen = false;
    if (rewrite) writeUsers(path);
}

std::map<std::string, std::string> TulmSdkImp::savedUsers(const NSPropertyList& file, bool& migrated) const {
    std::map<std::string, std::string> saved;
    const NSPropertyList* users = file.objectForKey("users");
    if (!users || users->kind() != NSPropertyList::Kind::Dictionary) return saved;
    SecKeychain keychain = SecKeychain::standard();
    for (size_t i = 0; i < users->keys().size(); ++i) {
        const std::string& name = users->keys()[i];
        const NSPropertyList& value = users->items()[i];
        if (value.kind() == NSPropertyList::Kind::String && !value.stringValue().empty()) {
            keychain.setString(kPasswordService, name, value.stringValue());
            migrated = true;
        }
        saved[name] = keychain.stringFor(kPasswordService, name).value_or(std::string());
    }
    return saved;
}

void TulmSdkImp::writeUsers(const std::string& path) const {
    NSPropertyList file = NSPropertyList::dictionary();
    file.setObjectForKey("default", NSPropertyList::string(m_defaultUsername));
    NSPropertyList users = NSPropertyList::dictionary();
    for (const auto& entry : m_userinfo) users.setObjectForKey(entry.first, NSPropertyList::string(std::string()));
    file.setObjectForKey("users", users);
    NSPropertyListSerialization::writePropertyListToFile(file, path, true);
}

void TulmSdkImp::addUser(const std::string& username, const std::string& password) {
    m_userinfo[username] = password;
    SecKeychain::standard().setString(kPasswordService, username, password);
    m_defaultUsername = username;
    m_changedUsers.insert(username);
    m_defaultChosen = true;
    saveUsers();
}

// When the default goes, another saved account becomes the default.
void TulmSdkImp::removeUser(const std::string& username) {
    m_userinfo.erase(username);
    SecKeychain::standard().remove(kPasswordService, username);
    m_changedUsers.insert(username);
    saveUsers();
}

std::optional<std::string> TulmSdkImp::passwordFor(const std::string& username) const {
    auto found = m_userinfo.find(username);
    if (found == m_userinfo.end()) return std::nullopt;
    return found->second;
}

std::vector<std::string> TulmSdkImp::allUsers() const {
    std::vector<std::string> names;
    for (const auto& entry : m_userinfo) names.push_back(entry.first);
    return names;
}

std::string TulmSdkImp::translate(const std::string& key) const {
    auto found = m_errors.find(key);
    return found == m_errors.end() ? "内部错误" : found->second;
}

void TulmSdkImp::fillErrors() {
    m_errors = {
        {"invalid_request", "错误的请求"},      {"unauthorized_client", "无法识别的客户端"},
        {"access_denied", "拒绝访问"},          {"server_error", "系统错误"},
        {"temporarily_unavailable", "系统忙"},  {"duplicate_username", "用户名已存在"},
        {"username_not_exist", "用户名不存在"}, {"username_or_password_error", "用户名或者密码错误"},
        {"duplicate_order", "重复的订单"},      {"duplicate_email", "邮箱已绑定"},
        {"duplicate_phone", "手机已绑定"},      {"unset_email", "未绑定邮箱"},
        {"unset_phone", "未绑定手机"},
    };
}
