#include "NotificationManager.h"

#include <algorithm>

#include "CCDirector.h"
#include "CCScheduler.h"

using engine::CCDirector;

namespace {

// An ended director drops every schedule with its scheduler, and the next director starts with an
// empty one: a deferred post, and an observer added or removed during a delivery, put the hub's
// update back on the running director's scheduler, where it is a no-op while the update is there
// already.
void scheduleUpdate(NotificationManager* hub) {
    CCDirector::sharedDirector()->getScheduler()->scheduleSelector(schedule_selector(NotificationManager::update), hub,
                                                                   0, false);
}

}  // namespace

NotificationManager* NotificationManager::getInstance() {
    static NotificationManager* instance = new NotificationManager();
    return instance;
}

NotificationManager::NotificationManager() { scheduleUpdate(this); }

NotificationManager::~NotificationManager() {
    CCDirector::sharedDirector()->getScheduler()->unscheduleSelector(schedule_selector(NotificationManager::update),
                                                                     this);
    for (NotificationMsg* message : m_queue) destroy(message);
    for (NotificationMsg* message : m_postedDuringDelivery) destroy(message);
}

void NotificationManager::addObserver(ObserverProtocol* observer) { addObserver(observer, {}); }

void NotificationManager::addObserver(ObserverProtocol* observer, const std::vector<int>& ids) {
    if (!observer) return;
    Ids heard(ids.begin(), ids.end());
    if (m_delivering > 0) {
        // The last call of a delivery wins: an add undoes a removal made earlier in it, and a second
        // add keeps the place of the first with the ids of the second.
        auto pending = std::find_if(m_pendingAdditions.begin(), m_pendingAdditions.end(),
                                    [&](const auto& addition) { return addition.first == observer; });
        if (pending == m_pendingAdditions.end())
            m_pendingAdditions.emplace_back(observer, std::move(heard));
        else
            pending->second = std::move(heard);
        m_pendingRemovals.erase(observer);
        scheduleUpdate(this);
        return;
    }
    subscribe(observer, std::move(heard));
    // A later add wins over a removal still waiting from an earlier delivery.
    m_pendingRemovals.erase(observer);
}

void NotificationManager::removeObserver(ObserverProtocol* observer) {
    if (!observer) return;
    if (m_delivering > 0) {
        m_pendingRemovals.insert(observer);
        dropPendingAddition(observer);
        scheduleUpdate(this);
        return;
    }
    unsubscribe(observer);
    dropPendingAddition(observer);
}

void NotificationManager::dropPendingAddition(ObserverProtocol* observer) {
    m_pendingAdditions.erase(std::remove_if(m_pendingAdditions.begin(), m_pendingAdditions.end(),
                                            [&](const auto& addition) { return addition.first == observer; }),
                             m_pendingAdditions.end());
}

void NotificationManager::subscribe(ObserverProtocol* observer, Ids ids) {
    auto known = m_subscriptions.find(observer);
    if (known == m_subscriptions.end()) {
        known = m_subscriptions.emplace(observer, Subscription{m_nextPlace++, {}}).first;
    } else {
        dropIds(known->second);
    }
    Subscription& subscription = known->second;
    subscription.ids = std::move(ids);
    if (subscription.ids.empty()) m_everyId.emplace(subscription.place, observer);
    for (int id : subscription.ids) m_byId[id].emplace(subscription.place, observer);
}

void NotificationManager::dropIds(const Subscription& subscription) {
    m_everyId.erase(subscription.place);
    for (int id : subscription.ids) {
        auto observers = m_byId.find(id);
        observers->second.erase(subscription.place);
        if (observers->second.empty()) m_byId.erase(observers);
    }
}

void NotificationManager::unsubscribe(ObserverProtocol* observer) {
    auto subscription = m_subscriptions.find(observer);
    if (subscription == m_subscriptions.end()) return;
    dropIds(subscription->second);
    m_subscriptions.erase(subscription);
}

std::vector<ObserverProtocol*> NotificationManager::observersOf(int id) const {
    InOrder hearing(m_everyId);
    auto ofId = m_byId.find(id);
    if (ofId != m_byId.end()) hearing.insert(ofId->second.begin(), ofId->second.end());
    std::vector<ObserverProtocol*> observers;
    observers.reserve(hearing.size());
    for (const auto& observer : hearing) observers.push_back(observer.second);
    return observers;
}

void NotificationManager::postNotification(int id, void* data, engine::CCObject* first, engine::CCObject* second,
                                           int deferred) {
    auto* message = new NotificationMsg(id, data, first, second);
    if (deferred != 1) {
        dispatchNow(message);
        return;
    }
    if (m_delivering > 0)
        m_postedDuringDelivery.push_back(message);
    else
        m_queue.push_back(message);
    scheduleUpdate(this);
}

void NotificationManager::deliver(NotificationMsg* message) {
    for (ObserverProtocol* observer : observersOf(message->id)) {
        if (m_pendingRemovals.count(observer) == 0) observer->onNotification(message);
    }
}

void NotificationManager::destroy(NotificationMsg* message) {
    message->unInit();
    delete message;
}

void NotificationManager::dispatchNow(NotificationMsg* message) {
    // Outside any delivery the changes a finished delivery left are made first, as the next update
    // would make them: an observer added during a delivery hears what is posted after it ended.
    if (m_delivering == 0) applyPendingChanges();
    ++m_delivering;
    deliver(message);
    destroy(message);
    --m_delivering;
}

void NotificationManager::dispatchQueue() {
    if (m_queue.empty() || m_delivering > 0) return;
    ++m_delivering;
    for (NotificationMsg* message : m_queue) deliver(message);
    for (NotificationMsg* message : m_queue) destroy(message);
    m_queue.clear();
    --m_delivering;
}

void NotificationManager::applyPendingChanges() {
    for (auto& addition : m_pendingAdditions) subscribe(addition.first, std::move(addition.second));
    m_pendingAdditions.clear();
    for (ObserverProtocol* observer : m_pendingRemovals) unsubscribe(observer);
    m_pendingRemovals.clear();
}

void NotificationManager::update(float) {
    if (m_delivering == 0) {
        applyPendingChanges();
        m_queue.insert(m_queue.end(), m_postedDuringDelivery.begin(), m_postedDuringDelivery.end());
        m_postedDuringDelivery.clear();
    }
    dispatchQueue();
}
