#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "cocoa/CCObject.h"

// The numbered notification hub: delivers at once or at the next per-frame update.
// An observer hears the ids it subscribed to, or every id when it named none; observers of one id
// hear it in the order they subscribed, so who hears first does not hang on where the allocator put
// them. Adding an observer again keeps its place; one that left and comes back hears after the others.
// Observers added or removed during a delivery take effect at the next update, or at the next
// delivery at once that starts outside a delivery, whichever comes first, in the order they were added.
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
    // The observers of one id by their place in the subscription order.
    using InOrder = std::map<unsigned long long, ObserverProtocol*>;
    struct Subscription {
        unsigned long long place;
        Ids ids;
    };

    void subscribe(ObserverProtocol* observer, Ids ids);
    void unsubscribe(ObserverProtocol* observer);
    void dropIds(const Subscription& subscription);
    void dropPendingAddition(ObserverProtocol* observer);
    std::vector<ObserverProtocol*> observersOf(int id) const;
    void applyPendingChanges();
    void dispatchNow(NotificationMsg* message);
    void dispatchQueue();
    void deliver(NotificationMsg* message);
    static void destroy(NotificationMsg* message);

    int m_delivering = 0;
    std::vector<NotificationMsg*> m_queue;
    std::vector<NotificationMsg*> m_postedDuringDelivery;
    unsigned long long m_nextPlace = 0;
    std::map<ObserverProtocol*, Subscription> m_subscriptions;
    InOrder m_everyId;
    std::map<int, InOrder> m_byId;
    std::vector<std::pair<ObserverProtocol*, Ids>> m_pendingAdditions;
    Observers m_pendingRemovals;
};
