#include "GameConfig.h"

#include "ConfigFileCipher.h"
#include "base/net/HostNameResolver.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "platform/CCLog.h"

#include <arpa/inet.h>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <json/value.h>

namespace {

GameConfig* g_instance = nullptr;

void destroyInstance() { CC_SAFE_RELEASE_NULL(g_instance); }

// A number that fits the range, truncated toward zero; else 0.
long long inRange(double value, double low, double high) {
    const double truncated = std::trunc(value);
    return truncated >= low && truncated <= high ? static_cast<long long>(truncated) : 0;
}

// "index", "state", "port": numbers, booleans and decimal strings as signed 32-bit values.
int signedMember(const Json::Value& object, const char* key) {
    const Json::Value& value = object[key];
    switch (value.type()) {
        case Json::intValue:
            return static_cast<int>(inRange(double(value.asLargestInt()), INT_MIN, INT_MAX));
        case Json::uintValue:
            return static_cast<int>(inRange(double(value.asLargestUInt()), INT_MIN, INT_MAX));
        case Json::realValue:
            return static_cast<int>(inRange(value.asDouble(), INT_MIN, INT_MAX));
        case Json::booleanValue:
            return value.asBool() ? 1 : 0;
        case Json::stringValue:
            return static_cast<int>(inRange(std::strtod(value.asCString(), nullptr), INT_MIN, INT_MAX));
        default:
            return 0;
    }
}

// "flag": numbers and booleans only, as unsigned 32-bit values.
uint32_t flagMember(const Json::Value& object, const char* key) {
    const Json::Value& value = object[key];
    switch (value.type()) {
        case Json::intValue:
            return static_cast<uint32_t>(inRange(double(value.asLargestInt()), 0, UINT32_MAX));
        case Json::uintValue:
            return static_cast<uint32_t>(inRange(double(value.asLargestUInt()), 0, UINT32_MAX));
        case Json::realValue:
            return static_cast<uint32_t>(inRange(value.asDouble(), 0, UINT32_MAX));
        case Json::booleanValue:
            return value.asBool() ? 1 : 0;
        default:
            return 0;
    }
}

// "name", "ip", "login_url": strings as they are, numbers in decimal.
std::string textMember(const Json::Value& object, const char* key) {
    const Json::Value& value = object[key];
    switch (value.type()) {
        case Json::stringValue:
            return value.asString();
        case Json::intValue:
            return std::to_string(value.asLargestInt());
        case Json::uintValue:
            return std::to_string(value.asLargestUInt());
        case Json::realValue:
            return std::to_string(value.asDouble());
        case Json::booleanValue:
            return value.asBool() ? "true" : "false";
        default:
            return "";
    }
}

void copyAddress(char (&ip)[16], const std::string& text) {
    std::memset(ip, 0, sizeof(ip));
    std::strncpy(ip, text.c_str(), sizeof(ip) - 1);
}

// A url that already is a dotted IPv4 address needs no lookup.
bool isLiteralAddress(const std::string& url) {
    in_addr address;
    return inet_pton(AF_INET, url.c_str(), &address) == 1;
}

// Every server of a list is an object. Reading members of anything else would abort the client, so
// such a list is refused as a bad reply and the loaded list stays.
bool isListOfObjects(const Json::Value& list) {
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        if (!list[i].isObject()) {
            engine::CCLogWarning("GameConfig: server list entry %u is no object; the list is ignored", i);
            return false;
        }
    }
    return true;
}

}  // namespace

GameConfig* GameConfig::getInstance() {
    if (!g_instance) {
        g_instance = new GameConfig();
        std::atexit(&destroyInstance);
    }
    return g_instance;
}

GameConfig::GameConfig()
    : initialised_(false),
      defaultServerId_(0),
      highestIndex_(0),
      loaded_(false),
      pending_(false),
      pendingLookupId_(0),
      requester_(nullptr),
      callback_(nullptr) {}

GameConfig::~GameConfig() { clearServers(); }

void GameConfig::reset() {
    clearServers();
    key_.clear();
    services_ = GameConfigServices();
    initialised_ = false;
    defaultServerId_ = 0;
    highestIndex_ = 0;
    loaded_ = false;
    pending_ = false;
    pendingLookupId_ = 0;
    requester_ = nullptr;
    callback_ = nullptr;
}

void GameConfig::clearServers() {
    for (ServerCfgData* server : servers_) delete server;
    servers_.clear();
}

void GameConfig::forgetServerList() {
    clearServers();
    loaded_ = false;
    pending_ = false;
}

bool GameConfig::init(bool force) {
    if (initialised_ && !force) return true;
    if (IConfigFileCipher* cipher = getConfigFileCipher()) {
        cipher->setKey(key_);
        cipher->setEnabled(true);
    }
    initialised_ = true;
    return true;
}

bool GameConfig::requestServerList() {
    if (loaded_ || pending_) return false;
    const int platformId = services_.getPlatformId ? services_.getPlatformId() : 0;
    if (services_.pullServerList) services_.pullServerList(platformId);
    if (services_.pullStartupPage) services_.pullStartupPage(platformId);
    pending_ = true;
    return true;
}

bool GameConfig::parseServerList(const Json::Value& list) {
    if (list.isArray() && !isListOfObjects(list)) {
        pending_ = false;
        return false;
    }
    if (list.isArray() && !list.empty()) {
        clearServers();
        const int lastServerId = services_.getLocalInteger ? services_.getLocalInteger("last_server_id") : 0;
        highestIndex_ = 0;
        int firstId = 0;
        bool found = false;
        for (const Json::Value& element : list) {
            auto* server = new ServerCfgData();
            server->id = signedMember(element, "index");
            server->state = signedMember(element, "state");
            if (element["url"].isString()) server->url = element["url"].asString();
            server->name = textMember(element, "name");
            copyAddress(server->ip, textMember(element, "ip"));
            server->port = static_cast<uint16_t>(signedMember(element, "port"));
            if (element.isMember("login_url"))
                server->login_url = textMember(element, "login_url");
            else if (services_.getDefaultLoginUrl)
                server->login_url = services_.getDefaultLoginUrl();
            server->flag = flagMember(element, "flag");
            if (static_cast<unsigned>(server->id) > highestIndex_) highestIndex_ = static_cast<unsigned>(server->id);
            found = found || server->id == lastServerId;
            if (firstId < 1) firstId = server->id;
            servers_.push_back(server);
        }
        if (lastServerId < 1 || !found) defaultServerId_ = firstId;
        loaded_ = true;
        if (services_.serverListLoaded) services_.serverListLoaded();
    }
    pending_ = false;
    return loaded_;
}

ServerCfgData* GameConfig::getServerCfgDataAt(unsigned index) const {
    return index < servers_.size() ? servers_[index] : nullptr;
}

ServerCfgData* GameConfig::getServerCfgData(int id) const {
    for (ServerCfgData* server : servers_)
        if (server->id == id) return server;
    return nullptr;
}

bool GameConfig::setDefaultServerId(int id) {
    const int wanted = id == 0 ? static_cast<int>(highestIndex_) : id;
    if (!getServerCfgData(wanted)) return false;
    defaultServerId_ = wanted;
    if (needsAddressLookup(wanted)) resolveServerAddress(wanted, nullptr, nullptr);
    return true;
}

bool GameConfig::getServerAddress(int id, std::string& ip, unsigned short& port) const {
    const ServerCfgData* server = getServerCfgData(id);
    if (!server) return false;
    ip = server->ip;
    port = server->port;
    return true;
}

int GameConfig::getServerHostPort(uint32_t serverId, std::string& host, uint16_t& port) {
    return getServerAddress(static_cast<int>(serverId), host, port) ? 1 : 0;
}

bool GameConfig::needsAddressLookup(int id) const {
    const ServerCfgData* server = getServerCfgData(id);
    return server && !server->url.empty() && !server->resolved && !isLiteralAddress(server->url);
}

void GameConfig::resolveServerAddress(int id, engine::CCObject* requester, engine::SEL_CallFuncO callback) {
    const ServerCfgData* server = getServerCfgData(id);
    if (!server) return;
    if (needsAddressLookup(id)) {
        pendingLookupId_ = id;
        requester_ = requester;
        callback_ = callback;
        HostNameResolver::getInstance()->resolve(server->url, this, hostresolved_selector(GameConfig::onHostResolved),
                                                 0, nullptr);
    } else if (requester && callback) {
        answer(requester, callback, 0, "", 0, false);
    }
}

void GameConfig::onHostResolved(const std::string& host, int code, const std::vector<std::string>& addresses,
                                const std::string& error) {
    const bool succeeded = code == 0 && !addresses.empty();
    int answeredId = 0;
    if (succeeded) {
        for (ServerCfgData* server : servers_) {
            if (server->url != host) continue;
            copyAddress(server->ip, addresses.front());
            server->resolved = true;
            if (server->id == pendingLookupId_ && pendingLookupId_ != 0) {
                answeredId = server->id;
                pendingLookupId_ = 0;
            }
        }
    }
    if (!requester_ || !callback_) return;
    if (!succeeded)
        answer(requester_, callback_, 1, error, 0, true);
    else if (answeredId != 0)
        answer(requester_, callback_, 0, "", answeredId, true);
}

void GameConfig::answer(engine::CCObject* requester, engine::SEL_CallFuncO callback, int code, const std::string& error,
                        int serverId, bool withServerId) {
    engine::CCDictionary* result = engine::CCDictionary::create();
    result->setObject(engine::CCInteger::create(code), "code");
    result->setObject(engine::CCString::create(error), "err_msg");
    if (withServerId) result->setObject(engine::CCInteger::create(serverId), "server_id");
    (requester->*callback)(result);
}

void GameConfig::rememberDefaultServer() {
    if (!services_.getLocalInteger || !services_.setLocalInteger) return;
    const int stored = services_.getLocalInteger("last_server_id");
    if (stored == defaultServerId_) return;
    if (stored >= 1) services_.setLocalInteger("last_server_id2", stored);
    services_.setLocalInteger("last_server_id", defaultServerId_);
    if (services_.flushLocalSettings) services_.flushLocalSettings();
}

bool GameConfig::isRechargeDisabled(int id) const {
    const ServerCfgData* server = getServerCfgData(id);
    return server && (server->flag & 16u) != 0;
}
