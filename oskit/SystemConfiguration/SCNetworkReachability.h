#pragma once

// Network reachability as the system reports it: the host counts as reachable when one of its
// interfaces other than loopback is up, running and has an address. Tests can fix the answer.
class SCNetworkReachability {
public:
    enum class Target { LocalWiFi, Internet };

    static bool isReachable(Target target);

    // Test hook: every target answers reachable; clearOverride returns to the host's real state.
    static void setOverride(bool reachable);
    static void clearOverride();
};
