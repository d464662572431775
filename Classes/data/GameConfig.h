#ifndef CLASSES_DATA_GAMECONFIG_H
#define CLASSES_DATA_GAMECONFIG_H

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ServerCfgData.h"
#include "cocoa/CCObject.h"

namespace Json {
class Value;
}

// What the configuration asks of the login flow, the local settings and the package configuration.
struct GameConfigServices {
    std::function<int()> getPlatformId;
    std::function<void(int platformId)> pullServerList;
    std::function<void(int platformId)> pullStartupPage;
    std::function<int(const char* key)> getLocalInteger;
    std::function<void(const char* key, int value)> setLocalInteger;
    std::function<void()> flushLocalSettings;
    std::function<std::string()> getDefaultLoginUrl;
    // Called at once each time a reply brings a list of servers (the app posts kServerListLoaded).
    std::function<void()> serverListLoaded;
};

// The game configuration: the file key, the server list and the keep-alive interval.
class GameConfig : public engine::CCObject {
public:
    static GameConfig* getInstance();

    GameConfig();
    ~GameConfig() override;

    // Back to the state of a new process: no key given, no list loaded or asked for, no lookup
    // pending. A client started again in the same process asks for its list anew.
    void reset();

    // The deployment's table key and the neighbours; given by the start-up before init.
    void setConfigKey(const std::string& key) { key_ = key; }
    void setServices(const GameConfigServices& services) { services_ = services; }
    const GameConfigServices& getServices() const { return services_; }

    // Gives the file cipher its key and switches it on, once unless forced.
    bool init(bool force);
    // Requests the list and the start-up notice unless a list is loaded or a request is pending.
    bool requestServerList();
    void setServerListPending(bool pending) { pending_ = pending; }
    // Replaces the list from a JSON array; returns whether a list is loaded.
    bool parseServerList(const Json::Value& list);

    const std::vector<ServerCfgData*>& getServerList() const { return servers_; }
    ServerCfgData* getServerCfgDataAt(unsigned index) const;
    ServerCfgData* getServerCfgData(int id) const;
    int getDefaultServerIdValue() const { return defaultServerId_; }
    // 0 means the highest index; false when no server has the id.
    bool setDefaultServerId(int id);
    bool getServerAddress(int id, std::string& ip, unsigned short& port) const;
    bool needsAddressLookup(int id) const;
    // The callback receives the lookup result dictionary ("code", "err_msg", "server_id").
    void resolveServerAddress(int id, engine::CCObject* requester, engine::SEL_CallFuncO callback);
    void onHostResolved(const std::string& host, int code, const std::vector<std::string>& addresses,
                        const std::string& error);
    void rememberDefaultServer();
    bool isRechargeDisabled(int id) const;
    int getKeepAliveInterval() const { return 15; }
    bool isServerListLoaded() const { return loaded_; }
    bool isServerListPending() const { return pending_; }
    // The server list forgotten, as before the first request: the next request pulls it again.
    void forgetServerList();

    // The dispatcher's view.
    uint32_t getDefaultServerId() { return static_cast<uint32_t>(defaultServerId_); }
    int getServerHostPort(uint32_t serverId, std::string& host, uint16_t& port);

private:
    void clearServers();
    void answer(engine::CCObject* requester, engine::SEL_CallFuncO callback, int code, const std::string& error,
                int serverId, bool withServerId);

    std::string key_;
    GameConfigServices services_;
    bool initialised_;
    int defaultServerId_;
    unsigned highestIndex_;
    std::vector<ServerCfgData*> servers_;
    bool loaded_;
    bool pending_;
    int pendingLookupId_;
    engine::CCObject* requester_;
    engine::SEL_CallFuncO callback_;
};

#endif
