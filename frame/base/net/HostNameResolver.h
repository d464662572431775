#ifndef FRAME_BASE_NET_HOSTNAMERESOLVER_H
#define FRAME_BASE_NET_HOSTNAMERESOLVER_H

#include "base/net/thread_ex.h"
#include "cocoa/CCObject.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct addrinfo;

namespace engine {
class CCScheduler;
}

// Receives (host, error code, addresses, error text); all valid only during the call.
typedef void (engine::CCObject::*SEL_HostResolved)(const std::string&, int, const std::vector<std::string>&,
                                                   const std::string&);
#define hostresolved_selector(_SELECTOR) reinterpret_cast<SEL_HostResolved>(&_SELECTOR)

// Turns host names into IPv4 address texts on a worker thread, one lookup at
// a time; results are handed to their callbacks by a collector on the main thread.
class HostNameResolver : public engine::CCObject, public thread_ex {
public:
    static const int kTimeoutSeconds = 11;

    struct HostElement {
        int errorCode = 0;
        std::string host;
        std::vector<std::string> addresses;
        engine::CCObject* receiver = nullptr;
        SEL_HostResolved callback = nullptr;
        int socketTypeHint = 0;
        std::string service;
        std::string errorText;
        uint64_t serial = 0;
    };
    using Lookup = int (*)(const char*, const char*, const addrinfo*, addrinfo**);
    using FreeLookup = void (*)(addrinfo*);
    using Clock = uint64_t (*)();  // whole seconds

    // The process-wide resolver, collecting on the running director's scheduler.
    static HostNameResolver* getInstance();

    // Null collects on the running director's scheduler, whichever director that is by then.
    explicit HostNameResolver(engine::CCScheduler* scheduler);
    ~HostNameResolver() override;

    void resolve(const std::string& host, engine::CCObject* receiver, SEL_HostResolved callback, int socketTypeHint,
                 const char* service);

    // The system lookup and clock, replaceable by tests.
    void setLookup(Lookup lookup, FreeLookup release);
    void setClock(Clock clock);

    void collect(float dt);
    // The worker thread: Run is the thread's entry, run its body.
    void Run() override;
    void run();

private:
    struct Shared {
        std::mutex mutex;
        std::deque<HostElement> handoff;  // started lookups not yet picked up by their thread
        std::deque<HostElement> results;
        bool busy = false;
        uint64_t currentSerial = 0;
    };

    static void deliver(const HostElement& element);
    engine::CCScheduler* scheduler() const;

    engine::CCScheduler* m_scheduler;
    bool m_collectorScheduled;
    uint64_t m_startTime;
    std::deque<HostElement> m_requests;
    HostElement m_current;
    uint64_t m_nextSerial;
    std::shared_ptr<Shared> m_shared;
    Lookup m_lookup;
    FreeLookup m_freeLookup;
    Clock m_clock;
    int m_probe = 0;
};

#endif
