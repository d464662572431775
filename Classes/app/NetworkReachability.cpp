#include "NetworkReachability.h"

#include "SystemConfiguration/SCNetworkReachability.h"

bool isNetworkReachable() {
    using Target = SCNetworkReachability::Target;
    if (SCNetworkReachability::isReachable(Target::LocalWiFi)) return true;
    return SCNetworkReachability::isReachable(Target::Internet);
}
