#include "Foundation/NSNotificationCenter.h"

#include <algorithm>

NSNotificationCenter& NSNotificationCenter::defaultCenter() {
    static NSNotificationCenter center;
    return center;
}

void NSNotificationCenter::addObserver(const void* observer, const Handler& handler, const std::string& name,
                                       const void* object) {
    observations_.push_back(Observation{observer, handler, name, object});
}

void NSNotificationCenter::removeObserver(const void* observer) {
    observations_.erase(std::remove_if(observations_.begin(), observations_.end(),
                                       [observer](const Observation& o) { return o.observer == observer; }),
                        observations_.end());
}

void NSNotificationCenter::postNotification(const NSNotification& notification) {
    // Observers may come and go while a notification is delivered: work on a copy and skip
    // those removed meanwhile.
    const std::vector<Observation> current = observations_;
    for (const Observation& o : current) {
        if (o.name != notification.name() || (o.object && o.object != notification.object())) {
            continue;
        }
        const bool stillObserving =
            std::any_of(observations_.begin(), observations_.end(),
                        [&o](const Observation& live) { return live.observer == o.observer && live.name == o.name; });
        if (stillObserving) {
            o.handler(notification);
        }
    }
}
