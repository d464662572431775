#include "UIKit/UIDevice.h"

#include <unistd.h>

UIDevice& UIDevice::currentDevice() {
    static UIDevice device;
    return device;
}

std::string UIDevice::name() const {
    char host[256] = {};
    if (::gethostname(host, sizeof(host) - 1) != 0 || host[0] == '\0') return "iPhone";
    return host;
}
