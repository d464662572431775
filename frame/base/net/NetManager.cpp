#include "NetManager.h"

#include <curl/curl.h>

#include <cstdlib>

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Downloader.h"

using engine::CCDirector;

NetManager* NetManager::getInstance() {
    static NetManager* instance = [] {
        NetManager* manager = new NetManager();
        // The socket thread ends before the exit handlers that follow it run.
        std::atexit([] { getInstance()->m_sockets.stop(); });
        return manager;
    }();
    return instance;
}

NetManager::NetManager() : m_buffer(kBufferSize) {
    curl_global_init(CURL_GLOBAL_ALL);
    schedulePump();
}

// An ended director drops every schedule with its scheduler, and the next director starts with an
// empty one: each operation that hands work to a worker puts the pump back on the running
// director's scheduler, where it is a no-op while the pump is there already.
void NetManager::schedulePump() {
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(NetManager::pump), this, 0, false);
}

NetManager::~NetManager() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(NetManager::pump), this);
    delete m_downloader;
}

int NetManager::init(IMessageProtocolDelegate* delegate, bool autoReconnect) {
    if (!m_initialised) {
        m_sockets.setAutoReconnect(autoReconnect);
        m_delegate = delegate;
        m_sockets.setSplitter(delegate);
        m_initialised = true;
    }
    return 1;
}

int NetManager::startSocketThread() {
    if (m_socketThreadStarted) return 0;
    m_socketThreadStarted = true;
    m_sockets.Start();
    return 1;
}

int NetManager::connect(uint32_t socketId, const char* host, uint16_t port) {
    schedulePump();
    return m_sockets.connect(socketId, host, port);
}

int NetManager::reconnect(uint32_t socketId, uint32_t interval) {
    schedulePump();
    return m_sockets.reconnect(socketId, interval);
}

int NetManager::close(uint32_t socketId) { return m_sockets.close(socketId); }

int NetManager::send(uint32_t socketId, const char* frame, uint32_t length) {
    schedulePump();
    return m_sockets.send(socketId, frame, length);
}

std::string NetManager::getHost(uint32_t socketId) { return m_sockets.getHost(socketId); }

uint16_t NetManager::getPort(uint32_t socketId) { return m_sockets.getPort(socketId); }

bool NetManager::isConnected(uint32_t socketId) { return m_sockets.isConnected(socketId); }

int NetManager::sendHttpRequest(const char* tag, const char* baseUrl, URLVariables* parameters,
                                const std::vector<std::string>* headers) {
    schedulePump();
    return m_http.sendRequest(tag, baseUrl, parameters, headers);
}

void NetManager::setHttpConnectTimeout(int seconds) { net::HttpManager::setConnectTimeout(seconds); }

void NetManager::setHttpReadTimeout(int seconds) { net::HttpManager::setReadTimeout(seconds); }

void NetManager::addHttpMessageDelegate(IHttpMessageDelegate* listener) {
    if (listener) m_httpListeners.insert(listener);
}

void NetManager::removeHttpMessageDelegate(IHttpMessageDelegate* listener) { m_httpListeners.erase(listener); }

void NetManager::addDownloadDelegate(net::DownloadDelegateProtocol* listener) {
    if (listener) m_downloadListeners.insert(listener);
}

void NetManager::removeDownloadDelegate(net::DownloadDelegateProtocol* listener) {
    m_downloadListeners.erase(listener);
}

int NetManager::downloadFile(const char* key, const char* url, const char* path, uint64_t expectedSize) {
    if (!key || !url || !path) return 0;
    if (!m_downloader) m_downloader = new net::Downloader();
    schedulePump();
    return m_downloader->addDownload(key, url, path, expectedSize);
}

void NetManager::pump(float) {
    pumpSocket();
    pumpHttp();
    pumpDownload();
}

void NetManager::pumpSocket() {
    if (!m_socketThreadStarted) return;
    int status = -1;
    m_lastLength = m_sockets.poll(m_buffer.data(), kBufferSize, &m_lastId, &status);
    m_lastStatus = status;
    if (!m_delegate) return;
    switch (status) {
        case 0:
            m_delegate->onMessage(m_lastId, m_buffer.data(), m_lastLength);
            break;
        case net::SOCKET_STATUS_CONNECTED:
            m_delegate->onConnected(m_lastId);
            break;
        case net::SOCKET_STATUS_CONNECT_FAILED:
            m_delegate->onConnectFailed(m_lastId);
            break;
        case net::SOCKET_STATUS_CLOSED:
            m_delegate->onClosed(m_lastId);
            break;
        default:
            break;
    }
}

void NetManager::pumpHttp() {
    if (m_http.repliesWaiting() <= 0) return;
    // A reply may be longer than a frame: the shared buffer grows to the longest one read.
    const size_t length = static_cast<size_t>(m_http.nextReplyLength());
    if (length > m_buffer.size()) m_buffer.resize(length);
    if (m_http.readReply(m_buffer.data(), static_cast<int>(m_buffer.size()), m_lastReply) <= 0) return;
    const std::set<IHttpMessageDelegate*> listeners = m_httpListeners;
    for (IHttpMessageDelegate* listener : listeners)
        listener->onHttpMessage(m_lastReply.tag, m_lastReply.code, m_lastReply.body, m_lastReply.bodyLength);
}

void NetManager::pumpDownload() {
    if (!m_downloader) return;
    net::stDownloadUrl item;
    if (m_downloader->takeFinished(item)) {
        const std::set<net::DownloadDelegateProtocol*> listeners = m_downloadListeners;
        for (net::DownloadDelegateProtocol* listener : listeners) listener->onDownloadFinished(item);
        return;
    }
    if (m_downloader->hasProgress()) {
        std::string key;
        double received = 0, total = 0, speed = 0;
        m_downloader->getProgress(key, received, total, speed);
        const std::set<net::DownloadDelegateProtocol*> listeners = m_downloadListeners;
        for (net::DownloadDelegateProtocol* listener : listeners)
            listener->onDownloadProgress(key, received, total, speed);
        return;
    }
    if (m_downloader->isFinished()) {
        delete m_downloader;
        m_downloader = nullptr;
    }
}
