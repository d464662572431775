#include "SystemConfiguration/SCNetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>

namespace {

// -1: the host's state; 0 or 1: the fixed answer.
std::atomic<int> g_override{-1};

bool hasUsableAddress(const ifaddrs* entry) {
    if (entry->ifa_addr == nullptr) return false;
    const int family = entry->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) return false;
    const unsigned flags = entry->ifa_flags;
    return (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
}

bool hostHasNetwork() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool found = false;
    for (const ifaddrs* entry = list; entry != nullptr && !found; entry = entry->ifa_next) {
        found = hasUsableAddress(entry);
    }
    freeifaddrs(list);
    return found;
}

}  // namespace

bool SCNetworkReachability::isReachable(Target) {
    const int fixed = g_override.load();
    if (fixed >= 0) return fixed == 1;
    return hostHasNetwork();
}

void SCNetworkReachability::setOverride(bool reachable) { g_override.store(reachable ? 1 : 0); }

void SCNetworkReachability::clearOverride() { g_override.store(-1); }
