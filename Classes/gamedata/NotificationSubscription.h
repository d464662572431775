#pragma once

#include <utility>
#include <vector>

#include "INotificationSubscription.h"
#include "NotificationHandlers.h"
#include "NotificationManager.h"
#include "ObserverProtocol.h"
#include "SubscriptionStart.h"

// An observer's handler table bound to the hub, the one place an observer names what it hears:
// made, it subscribes to each id of its table (an owner that hears only while on the stage makes
// it stopped and starts it on entering); destroyed, it leaves the hub. The owner keeps it as its
// last member, so it leaves before the rest of the owner goes.
//   MyPage::MyPage() : m_notifications(*this, {on<kRoleChanged>(&MyPage::onRoleChanged),
//                                              on<kInSept>(&MyPage::refresh)}) {}

template <class Owner>
class NotificationSubscription : public ObserverProtocol, public INotificationSubscription {
public:
    NotificationSubscription(Owner& owner, NotificationHandlers<Owner> handlers,
                             SubscriptionStart start = SubscriptionStart::kNow)
        : m_owner(owner), m_handlers(std::move(handlers)) {
        if (start == SubscriptionStart::kNow) this->start();
    }
    NotificationSubscription(const NotificationSubscription&) = delete;
    NotificationSubscription& operator=(const NotificationSubscription&) = delete;
    ~NotificationSubscription() { stop(); }

    // Hears the table's ids from now on; again: no change. An empty table hears nothing.
    void start() override {
        m_started = true;
        subscribe();
    }
    // Hears nothing until started again.
    void stop() override {
        m_started = false;
        NotificationManager::getInstance()->removeObserver(this);
    }
    // Hears the new table's ids instead, once started, keeping its place among the hub's observers
    // (an empty table keeps it too, and hears nothing).
    void hear(NotificationHandlers<Owner> handlers) {
        m_handlers = std::move(handlers);
        if (m_started) subscribe();
    }

    void onNotification(NotificationMsg* message) override { m_handlers.deliver(m_owner, *message); }

private:
    void subscribe() {
        const std::vector<int> ids = m_handlers.ids();
        if (!ids.empty()) NotificationManager::getInstance()->addObserver(this, ids);
    }

    Owner& m_owner;
    NotificationHandlers<Owner> m_handlers;
    bool m_started = false;
};
