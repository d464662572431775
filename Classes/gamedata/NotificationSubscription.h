#pragma once

#include <utility>
#include <vector>

#include "NotificationHandlers.h"
#include "NotificationManager.h"
#include "ObserverProtocol.h"

// An observer's handler table bound to the hub, the one place an observer names what it hears:
// made, it subscribes to each id of its table (an owner that hears only while on the stage makes
// it stopped and starts it on entering); destroyed, it leaves the hub. The owner keeps it as its
// last member, so it leaves before the rest of the owner goes.
//   MyPage::MyPage() : m_notifications(*this, {on<kRoleChanged>(&MyPage::onRoleChanged),
//                                              on<kInSept>(&MyPage::refresh)}) {}
enum class SubscriptionStart { kNow, kStopped };

template <class Owner>
class NotificationSubscription : public ObserverProtocol {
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
    void start() {
        const std::vector<int> ids = m_handlers.ids();
        if (!ids.empty()) NotificationManager::getInstance()->addObserver(this, ids);
    }
    // Hears the new table's ids instead, keeping its place among the hub's observers.
    void hear(NotificationHandlers<Owner> handlers) {
        m_handlers = std::move(handlers);
        if (m_handlers.ids().empty())
            stop();
        else
            start();
    }
    // Hears nothing until started again.
    void stop() { NotificationManager::getInstance()->removeObserver(this); }

    void onNotification(NotificationMsg* message) override { m_handlers.deliver(m_owner, *message); }

private:
    Owner& m_owner;
    NotificationHandlers<Owner> m_handlers;
};
