#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DownloadDelegateProtocol.h"
#include "HttpManager.h"
#include "IGameConnection.h"
#include "IHttpMessageDelegate.h"
#include "IMessageProtocolDelegate.h"
#include "SocketManager.h"
#include "URLVariables.h"
#include "cocoa/CCObject.h"

namespace net {
class Downloader;
}

// The networking layer's facade on the main thread. Its per-frame pump is the only way results of
// the socket, HTTP and download threads reach game code: at most one connection event or frame,
// one HTTP reply and one download event per frame, in that order.
class NetManager : public engine::CCObject, public IGameConnection {
public:
    static constexpr int kBufferSize = 65536;

    static NetManager* getInstance();

    NetManager();
    ~NetManager() override;

    int init(IMessageProtocolDelegate* delegate, bool autoReconnect) override;
    int startSocketThread() override;

    int connect(uint32_t socketId, const char* host, uint16_t port) override;
    int reconnect(uint32_t socketId, uint32_t interval) override;
    int close(uint32_t socketId);
    int send(uint32_t socketId, const char* frame, uint32_t length) override;
    std::string getHost(uint32_t socketId);
    uint16_t getPort(uint32_t socketId);
    bool isConnected(uint32_t socketId) override;
    // The clock the reconnection pauses are measured by (net::SocketManager::setClock).
    void setSocketClock(net::SocketManager::Clock clock) { m_sockets.setClock(std::move(clock)); }

    int sendHttpRequest(const char* tag, const char* baseUrl, URLVariables* parameters,
                        const std::vector<std::string>* headers);
    void setHttpConnectTimeout(int seconds);
    void setHttpReadTimeout(int seconds);
    void addHttpMessageDelegate(IHttpMessageDelegate* listener);
    void removeHttpMessageDelegate(IHttpMessageDelegate* listener);
    // The web requests of a client that stops, and their replies, go with it (net::HttpManager).
    void dropHttpReplies() { m_http.dropReplies(); }

    void addDownloadDelegate(net::DownloadDelegateProtocol* listener);
    void removeDownloadDelegate(net::DownloadDelegateProtocol* listener);
    // expectedSize, when known, bounds the body (net::Downloader).
    int downloadFile(const char* key, const char* url, const char* path, uint64_t expectedSize = 0);

    void pump(float delta);

private:
    void schedulePump();
    void pumpSocket();
    void pumpHttp();
    void pumpDownload();

    net::SocketManager m_sockets;
    std::vector<char> m_buffer;
    IMessageProtocolDelegate* m_delegate = nullptr;
    std::set<IHttpMessageDelegate*> m_httpListeners;
    bool m_socketThreadStarted = false;
    net::Downloader* m_downloader = nullptr;
    bool m_initialised = false;
    net::HttpManager m_http;
    uint32_t m_lastId = 0;
    int m_lastStatus = -1;
    int m_lastLength = 0;
    net::HttpManager::Reply m_lastReply;
    std::set<net::DownloadDelegateProtocol*> m_downloadListeners;
};
