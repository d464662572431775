#pragma once

#include "NotificationMsg.h"
#include "NotificationIds.h"
#include "ObserverProtocol.h"
#include "testsupport/UIDriver.h"

namespace testsupport {

// Counts the server activity lists the client has taken in (kActivitiesListed). The home page and
// the activity hub each ask for one, and every list rebuilds an open hub and the page it shows, so a
// test that holds a hub page waits for every list asked for before it opens the hub, and for the
// hub's own list after.
struct ActivityLists : ObserverProtocol {
    int count = 0;
    void onNotification(NotificationMsg* message) override { count += message->id == kActivitiesListed; }
};

// Steps until the client has taken in as many lists as asked() says the server was asked for.
template <class AskedCount>
bool awaitEveryActivityList(UIDriver& driver, const ActivityLists& lists, AskedCount asked) {
    return driver.stepUntil([&] { return lists.count >= int(asked()); }, "every activity list asked for");
}

}  // namespace testsupport
