#include "base/net/HostNameResolver.h"

#include "CCDirector.h"
#include "CCScheduler.h"
#include "Foundation/BackgroundWork.h"
#include "platform/CCLog.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <ctime>
#include <netdb.h>
#include <sys/socket.h>

namespace {

uint64_t systemSeconds() { return uint64_t(std::time(nullptr)); }

bool allDigits(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

HostNameResolver* g_instance = nullptr;

void destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

}  // namespace

HostNameResolver* HostNameResolver::getInstance() {
    if (!g_instance) {
        g_instance = new HostNameResolver(nullptr);
        std::atexit(&destroyInstance);
    }
    return g_instance;
}

HostNameResolver::HostNameResolver(engine::CCScheduler* scheduler)
    : m_scheduler(scheduler),
      m_collectorScheduled(false),
      m_startTime(0),
      m_nextSerial(0),
      m_shared(std::make_shared<Shared>()),
      m_lookup(&::getaddrinfo),
      m_freeLookup(&::freeaddrinfo),
      m_clock(&systemSeconds) {
    // Nothing waits for a lookup's thread (an abandoned one may outlive its time-out): it ends by itself.
    detachThreads();
    // A lookup under way is work the client's frames wait for, as they wait for a web request.
    m_probe = BackgroundWork::addProbe("host name lookups", [shared = m_shared] {
        std::lock_guard<std::mutex> lock(shared->mutex);
        return shared->busy;
    });
}

HostNameResolver::~HostNameResolver() { BackgroundWork::removeProbe(m_probe); }

void HostNameResolver::setLookup(Lookup lookup, FreeLookup release) {
    m_lookup = lookup ? lookup : &::getaddrinfo;
    m_freeLookup = release ? release : &::freeaddrinfo;
}

void HostNameResolver::setClock(Clock clock) { m_clock = clock ? clock : &systemSeconds; }

void HostNameResolver::resolve(const std::string& host, engine::CCObject* receiver, SEL_HostResolved callback,
                               int socketTypeHint, const char* service) {
    HostElement element;
    element.host = host;
    element.receiver = receiver;
    element.callback = callback;
    element.socketTypeHint = socketTypeHint;
    element.service = service ? service : "";
    m_requests.push_back(element);
    // Scheduled even when it was before: on the scheduler it is on this changes nothing, and a
    // director started after an ended one (which dropped every schedule) gets it anew.
    scheduler()->scheduleSelector(schedule_selector(HostNameResolver::collect), this, 0.1f, false);
    m_collectorScheduled = true;
}

// An ended director takes its scheduler along: the shared resolver does not keep one.
engine::CCScheduler* HostNameResolver::scheduler() const {
    return m_scheduler ? m_scheduler : engine::CCDirector::sharedDirector()->getScheduler();
}

void HostNameResolver::deliver(const HostElement& element) {
    if (element.receiver && element.callback)
        (element.receiver->*element.callback)(element.host, element.errorCode, element.addresses, element.errorText);
}

void HostNameResolver::collect(float) {
    Shared& shared = *m_shared;
    std::unique_lock<std::mutex> lock(shared.mutex);
    if (!shared.busy && m_requests.empty() && shared.results.empty()) {
        lock.unlock();
        m_collectorScheduled = false;
        scheduler()->unscheduleSelector(schedule_selector(HostNameResolver::collect), this);
        return;
    }
    if (!shared.results.empty()) {
        HostElement result = shared.results.front();
        shared.results.pop_front();
        lock.unlock();
        deliver(result);
        lock.lock();
    }
    if (shared.busy) {
        if (m_clock() - m_startTime < uint64_t(kTimeoutSeconds)) return;
        engine::CCLogError("ERROR: cannot parse the host:[%s]", m_current.host.c_str());
        shared.busy = false;
        HostElement timedOut = m_current;
        timedOut.errorCode = -1;
        timedOut.addresses.clear();
        timedOut.errorText = "get host address timeout!";
        lock.unlock();
        deliver(timedOut);
        lock.lock();
    }
    if (shared.busy || m_requests.empty()) return;
    m_current = m_requests.front();
    m_requests.pop_front();
    m_current.serial = ++m_nextSerial;
    shared.busy = true;
    shared.currentSerial = m_current.serial;
    shared.handoff.push_back(m_current);
    m_startTime = m_clock();
    lock.unlock();
    Start();
    if (!started()) {
        lock.lock();
        shared.busy = false;
        shared.handoff.pop_back();
    }
}

void HostNameResolver::Run() { run(); }

void HostNameResolver::run() {
    // Everything this thread needs is copied out first: a lookup abandoned
    // after its time-out may finish after a newer one has started.
    std::shared_ptr<Shared> shared = m_shared;
    HostElement element;
    Lookup lookup;
    FreeLookup release;
    {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->handoff.empty()) return;
        element = shared->handoff.front();
        shared->handoff.pop_front();
        lookup = m_lookup;
        release = m_freeLookup;
    }
    addrinfo hints = {};
    hints.ai_flags = AI_CANONNAME;
    hints.ai_family = AF_INET;
    hints.ai_socktype = element.socketTypeHint == 1 ? SOCK_DGRAM : SOCK_STREAM;
    addrinfo* list = nullptr;
    const char* service = allDigits(element.service) ? element.service.c_str() : nullptr;
    element.errorCode = lookup(element.host.c_str(), service, &hints, &list);
    if (element.errorCode != 0) {
        element.errorText = gai_strerror(element.errorCode);
    } else {
        for (addrinfo* entry = list; entry; entry = entry->ai_next) {
            char text[INET_ADDRSTRLEN] = {0};
            const sockaddr_in* address = reinterpret_cast<const sockaddr_in*>(entry->ai_addr);
            if (entry->ai_family == AF_INET && inet_ntop(AF_INET, &address->sin_addr, text, sizeof text))
                element.addresses.push_back(text);
        }
        release(list);
    }
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->results.push_back(element);
    if (shared->currentSerial == element.serial) shared->busy = false;
}
