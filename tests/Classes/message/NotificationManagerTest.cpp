#include "NotificationManager.h"

#include "CCDirector.h"
#include "CCScheduler.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Recorder : ObserverProtocol {
    std::vector<int> ids;
    std::function<void(NotificationMsg*)> onReceive;

    void onNotification(NotificationMsg* message) override {
        ids.push_back(message->id);
        if (onReceive) onReceive(message);
    }
};

class NotificationManagerTest : public ::testing::Test {
protected:
    NotificationManager hub;
};

TEST_F(NotificationManagerTest, ImmediateAndDeferredDelivery) {
    Recorder observer;
    hub.addObserver(&observer);

    hub.postNotification(1101, nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(observer.ids, std::vector<int>({1101}));

    hub.postNotification(1102, nullptr, nullptr, nullptr, 1);
    hub.postNotification(1103, nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(observer.ids, std::vector<int>({1101}));
    hub.update(0);
    EXPECT_EQ(observer.ids, std::vector<int>({1101, 1102, 1103}));
    hub.update(0);
    EXPECT_EQ(observer.ids.size(), 3u);

    // A deferred message whose only observer leaves before the update reaches nobody.
    hub.postNotification(1104, nullptr, nullptr, nullptr, 1);
    hub.removeObserver(&observer);
    hub.update(0);
    EXPECT_EQ(observer.ids.size(), 3u);
}

TEST_F(NotificationManagerTest, RemovalDuringDeliveryTakesEffectAtOnceForTheRestOfIt) {
    Recorder first, second;
    // Whichever of the two is asked first removes both; the other must hear nothing more.
    auto removeBoth = [&](NotificationMsg*) {
        hub.removeObserver(&first);
        hub.removeObserver(&second);
    };
    first.onReceive = removeBoth;
    second.onReceive = removeBoth;
    hub.addObserver(&first);
    hub.addObserver(&second);

    hub.postNotification(1200, nullptr, nullptr, nullptr, 1);
    hub.postNotification(1201, nullptr, nullptr, nullptr, 1);
    hub.update(0);
    EXPECT_EQ(first.ids.size() + second.ids.size(), 1u);

    hub.update(0);
    hub.postNotification(1202);
    EXPECT_EQ(first.ids.size() + second.ids.size(), 1u);
}

TEST_F(NotificationManagerTest, ChangesDuringDeliveryWaitForTheNextUpdate) {
    Recorder adder, late;
    adder.onReceive = [&](NotificationMsg* message) {
        if (message->id == 1300) {
            hub.addObserver(&late);
            hub.postNotification(1301, nullptr, nullptr, nullptr, 1);
        }
    };
    hub.addObserver(&adder);

    hub.postNotification(1300, nullptr, nullptr, nullptr, 1);
    hub.update(0);
    EXPECT_EQ(adder.ids, std::vector<int>({1300}));
    EXPECT_TRUE(late.ids.empty());

    hub.update(0);
    EXPECT_EQ(adder.ids, std::vector<int>({1300, 1301}));
    EXPECT_EQ(late.ids, std::vector<int>({1301}));
}

TEST_F(NotificationManagerTest, TheLastChangeOfADeliveryWins) {
    // A list row recycled and handed out again within one delivery leaves and rejoins.
    Recorder reused, dropped, mover;
    hub.addObserver(&reused);
    mover.onReceive = [&](NotificationMsg* message) {
        if (message->id != 1350) return;
        hub.removeObserver(&reused);
        hub.addObserver(&reused);
        hub.addObserver(&dropped);
        hub.removeObserver(&dropped);
    };
    hub.addObserver(&mover);
    hub.postNotification(1350);
    hub.update(0);
    hub.postNotification(1351);
    EXPECT_EQ(reused.ids.back(), 1351);
    EXPECT_TRUE(dropped.ids.empty());
}

TEST_F(NotificationManagerTest, NestedImmediateDeliveryKeepsTheOuterOneDelivering) {
    // Observers are asked in the order they subscribed.
    Recorder rec[3];
    Recorder late;
    rec[0].onReceive = [&](NotificationMsg* message) {
        if (message->id == 1400) hub.postNotification(1401);
    };
    rec[1].onReceive = [&](NotificationMsg* message) {
        if (message->id == 1400) hub.addObserver(&late);
    };
    rec[2].onReceive = [&](NotificationMsg* message) {
        if (message->id == 1401) hub.removeObserver(&rec[2]);
    };
    for (Recorder& r : rec) hub.addObserver(&r);

    hub.postNotification(1400);
    EXPECT_EQ(rec[0].ids, std::vector<int>({1400, 1401}));
    EXPECT_EQ(rec[1].ids, std::vector<int>({1401, 1400}));
    EXPECT_EQ(rec[2].ids, std::vector<int>({1401}));

    // The add made after the inner delivery ended still belonged to the outer one: it heard nothing
    // of it, and both changes are made before the next delivery.
    EXPECT_TRUE(late.ids.empty());
    hub.postNotification(1402);
    EXPECT_EQ(late.ids, std::vector<int>({1402}));
    EXPECT_EQ(rec[2].ids.size(), 1u);

    hub.update(0);
    hub.postNotification(1403);
    EXPECT_EQ(late.ids, std::vector<int>({1402, 1403}));
    EXPECT_EQ(rec[2].ids.size(), 1u);
}

TEST_F(NotificationManagerTest, AnObserverHearsTheIdsItSubscribedTo) {
    // In the order they subscribed, whichever way each did: every id, or only some.
    Recorder rec[4];
    std::vector<int> order;
    for (Recorder& r : rec) r.onReceive = [&](NotificationMsg*) { order.push_back(int(&r - rec)); };
    hub.addObserver(&rec[0], {1101, 1102});
    hub.addObserver(&rec[1]);
    hub.addObserver(&rec[2], {1102});
    hub.addObserver(&rec[3], {1103});

    hub.postNotification(1101);
    hub.postNotification(1102);
    hub.postNotification(1104);
    EXPECT_EQ(rec[0].ids, std::vector<int>({1101, 1102}));
    EXPECT_EQ(rec[1].ids, std::vector<int>({1101, 1102, 1104}));
    EXPECT_EQ(rec[2].ids, std::vector<int>({1102}));
    EXPECT_TRUE(rec[3].ids.empty());
    EXPECT_EQ(order, std::vector<int>({0, 1, 0, 1, 2, 1}));

    // Adding again replaces the ids; a removal ends them all.
    hub.addObserver(&rec[0], {1103});
    hub.addObserver(&rec[2]);
    hub.removeObserver(&rec[3]);
    hub.postNotification(1101);
    hub.postNotification(1103);
    EXPECT_EQ(rec[0].ids, std::vector<int>({1101, 1102, 1103}));
    EXPECT_EQ(rec[2].ids, std::vector<int>({1102, 1101, 1103}));
    EXPECT_TRUE(rec[3].ids.empty());
}

// Who hears first is the order of subscription, not of addresses: a later element of the array
// subscribes before the first. Adding again keeps the place; leaving and coming back goes to the
// end; those added during a delivery take their places in the order they were added.
TEST_F(NotificationManagerTest, ObserversHearInTheOrderTheySubscribed) {
    Recorder rec[5];
    std::vector<int> order;
    for (Recorder& r : rec)
        r.onReceive = [&](NotificationMsg* message) {
            if (message->id == 1190) order.push_back(int(&r - rec));
        };
    const auto heard = [&](int id) {
        order.clear();
        hub.postNotification(id);
        return order;
    };
    hub.addObserver(&rec[2], {1190});
    hub.addObserver(&rec[0]);
    hub.addObserver(&rec[1], {1190, 1191});
    EXPECT_EQ(heard(1190), std::vector<int>({2, 0, 1}));

    hub.addObserver(&rec[2], {1190, 1191});
    hub.addObserver(&rec[0], {1190});
    EXPECT_EQ(heard(1190), std::vector<int>({2, 0, 1})) << "adding again keeps the place";

    hub.removeObserver(&rec[2]);
    hub.addObserver(&rec[2]);
    EXPECT_EQ(heard(1190), std::vector<int>({0, 1, 2})) << "back after leaving: last";

    rec[1].onReceive = [&](NotificationMsg* message) {
        if (message->id != 1191) return;
        hub.addObserver(&rec[4], {1190});
        hub.addObserver(&rec[3], {1190});
        hub.addObserver(&rec[4], {1190, 1191});
    };
    hub.postNotification(1191);
    hub.update(0);
    rec[1].onReceive = [&](NotificationMsg* message) {
        if (message->id == 1190) order.push_back(1);
    };
    EXPECT_EQ(heard(1190), std::vector<int>({0, 1, 2, 4, 3}));
}

// A page made while a notification is delivered subscribes then; the reply to the request it sent
// may come in before the hub's next update, and must reach it all the same.
TEST_F(NotificationManagerTest, AnAddDuringADeliveryHearsWhatIsPostedAtOnceAfterIt) {
    Recorder adder, late;
    adder.onReceive = [&](NotificationMsg* message) {
        if (message->id == 1300) {
            hub.addObserver(&late, {1302});
            hub.postNotification(1302);
        }
    };
    hub.addObserver(&adder, {1300});
    hub.postNotification(1300);
    EXPECT_TRUE(late.ids.empty()) << "nothing of the delivery it was added in";
    hub.postNotification(1302);
    EXPECT_EQ(late.ids, std::vector<int>({1302}));

    hub.update(0);
    hub.postNotification(1301);
    hub.postNotification(1302);
    EXPECT_EQ(late.ids, std::vector<int>({1302, 1302}));
    EXPECT_EQ(adder.ids, std::vector<int>({1300}));
}

// An ended director takes the hub's update with its scheduler. An observer a delivery adds on the
// next director's watch still hears its ids once that director's scheduler has run it (a timer
// newly scheduled fires from its second tick).
TEST_F(NotificationManagerTest, AnAddDuringADeliveryPutsTheUpdateBackOnTheScheduler) {
    engine::CCScheduler* scheduler = engine::CCDirector::sharedDirector()->getScheduler();
    scheduler->unscheduleSelector(schedule_selector(NotificationManager::update), &hub);
    Recorder adder, late;
    adder.onReceive = [&](NotificationMsg*) { hub.addObserver(&late, {1302}); };
    hub.addObserver(&adder, {1300});
    hub.postNotification(1300);
    for (int tick = 0; tick < 2; ++tick) scheduler->update(1.0f / 30);
    hub.postNotification(1302);
    EXPECT_EQ(late.ids, std::vector<int>({1302}));
}

TEST_F(NotificationManagerTest, RegistrationTable) {
    Recorder observer;
    hub.addObserver(&observer);
    hub.addObserver(&observer);
    hub.removeObserver(&observer);
    hub.postNotification(1110);
    EXPECT_TRUE(observer.ids.empty());

    // A removal made during a delivery does not undo a later add made outside it.
    Recorder self;
    self.onReceive = [&](NotificationMsg*) { hub.removeObserver(&self); };
    hub.addObserver(&self);
    hub.postNotification(1111);
    hub.addObserver(&self);
    hub.update(0);
    self.onReceive = nullptr;
    hub.postNotification(1112);
    EXPECT_EQ(self.ids, std::vector<int>({1111, 1112}));

    hub.addObserver(nullptr);
    hub.removeObserver(nullptr);
    hub.postNotification(1113);
    EXPECT_EQ(self.ids.size(), 3u);
}

TEST_F(NotificationManagerTest, MessageObjectsAreHeldUntilDelivered) {
    auto* first = new engine::CCObject();
    auto* second = new engine::CCObject();
    int data = 7;
    Recorder observer;
    observer.onReceive = [&](NotificationMsg* message) {
        EXPECT_EQ(message->first, first);
        EXPECT_EQ(message->second, second);
        EXPECT_EQ(message->data, &data);
        EXPECT_EQ(first->retainCount(), 2u);
    };
    hub.addObserver(&observer);

    hub.postNotification(1500, &data, first, second, 1);
    EXPECT_EQ(first->retainCount(), 2u);
    EXPECT_EQ(second->retainCount(), 2u);
    hub.update(0);
    EXPECT_EQ(observer.ids.size(), 1u);
    EXPECT_EQ(first->retainCount(), 1u);
    EXPECT_EQ(second->retainCount(), 1u);

    // Without observers a deferred message is still kept until the update, then let go.
    hub.removeObserver(&observer);
    hub.postNotification(1501, nullptr, first, nullptr, 1);
    EXPECT_EQ(first->retainCount(), 2u);
    hub.update(0);
    EXPECT_EQ(first->retainCount(), 1u);
    first->release();
    second->release();
}

}  // namespace
