#pragma once

#include <map>
#include <set>
#include <vector>

#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "cocoa/CCObject.h"

// The numbered notification hub: delivers at once or at the next per-frame update.
// An observer hears the ids it subscribed to, or every id when it named none; observers of one id
// hear it in the order of their addresses. Observers added or removed during a delivery take effect
// at the next update.
class NotificationManager : public engine::CCObject {
public:
    static NotificationManager* getInstance();

    NotificationManager();
    ~NotificationManager() override;

    // Every id.
    void addObserver(ObserverProtocol* observer);
    // Only these ids (none: every id); adding an observer again replaces the ids it hears.
    void addObserver(ObserverProtocol* observer, const std::vector<int>& ids);
    void removeObserver(ObserverProtocol* observer);
    // deferred 1 queues the message for the next update; any other value delivers it now.
    void postNotification(int id, void* data = nullptr, engine::CCObject* first = nullptr,
                          engine::CCObject* second = nullptr, int deferred = 0);

    void update(float delta) override;

private:
    using Observers = std::set<ObserverProtocol*>;
    // The ids an observer hears; empty: every id.
    using Ids = std::set<int>;

    void subscribe(ObserverProtocol* observer, Ids ids);
    void unsubscribe(ObserverProtocol* observer);
    std::vector<ObserverProtocol*> observersOf(int id) const;
    void dispatchNow(NotificationMsg* message);
    void dispatchQueue();
    void deliver(NotificationMsg* message);
    static void destroy(NotificationMsg* message);

    int m_delivering = 0;
    std::vector<NotificationMsg*> m_queue;
    std::vector<NotificationMsg*> m_postedDuringDelivery;
    std::map<ObserverProtocol*, Ids> m_subscriptions;
    Observers m_everyId;
    std::map<int, Observers> m_byId;
    std::map<ObserverProtocol*, Ids> m_pendingAdditions;
    Observers m_pendingRemovals;
};
