#pragma once

#include <set>
#include <vector>

#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "cocoa/CCObject.h"

// The numbered notification hub: delivers at once or at the next per-frame update.
// Observers added or removed during a delivery take effect at the next update.
class NotificationManager : public engine::CCObject {
public:
    static NotificationManager* getInstance();

    NotificationManager();
    ~NotificationManager() override;

    void addObserver(ObserverProtocol* observer);
    void removeObserver(ObserverProtocol* observer);
    // deferred 1 queues the message for the next update; any other value delivers it now.
    void postNotification(int id, void* data = nullptr, engine::CCObject* first = nullptr,
                          engine::CCObject* second = nullptr, int deferred = 0);

    void update(float delta) override;

private:
    void dispatchNow(NotificationMsg* message);
    void dispatchQueue();
    void deliver(NotificationMsg* message);
    static void destroy(NotificationMsg* message);

    int m_delivering = 0;
    std::vector<NotificationMsg*> m_queue;
    std::vector<NotificationMsg*> m_postedDuringDelivery;
    std::set<ObserverProtocol*> m_observers;
    std::set<ObserverProtocol*> m_pendingAdditions;
    std::set<ObserverProtocol*> m_pendingRemovals;
};
