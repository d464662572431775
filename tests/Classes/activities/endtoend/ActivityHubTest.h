#pragma once

#include "ActivityMainPage.h"
#include "GUI/CCScrollView/CCScrollView.h"
#include "LoadingPage.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ObserverProtocol.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "menu_nodes/CCMenuItem.h"
#include "testsupport/ActivityLists.h"
#include "testsupport/HomePageTest.h"

#include <mutex>
#include <string>
#include <vector>

// The end-to-end tests of the activity hub's pages: the hub opened by one of the home page's
// activity buttons, an entry of its strip tapped, and the page the hub then shows.
class ActivityHubTest : public testsupport::HomePageTest {
protected:
    void SetUp() override {
        NotificationManager::getInstance()->addObserver(&lists);
        HomePageTest::SetUp();
    }
    void TearDown() override {
        NotificationManager::getInstance()->removeObserver(&lists);
        HomePageTest::TearDown();
    }
    // Changes the demo player before the client logs in.
    template <class Change>
    void changeRole(Change change) {
        std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
        change(*world.world().state<brel::S2C_GetRole>().mutable_role());
    }
    bool awaitIdle() {
        return driver.stepUntil([] { return !LoadingPage::getInstance()->isShown(); }, "the loading page to close",
                                1200);
    }
    // The hub of the home page's activity button, once its own list has come and nothing loads; the
    // lists the home page asked for are in before the button is tapped.
    ActivityMainPage* openHub(const char* button) {
        engine::CCNode* node = driver.findByMember(button);
        if (!node || !driver.stepUntil([node] { return node->isVisible(); }, button) || !awaitIdle() ||
            !testsupport::awaitEveryActivityList(driver, lists,
                                                 [&] { return receivedCount(brel::ID_C2S_EnterActivitiesUI); }))
            return nullptr;
        const int listed = lists.count;
        if (!driver.tap(node)) return nullptr;
        ActivityMainPage* hub = nullptr;
        if (!driver.stepUntil(
                [&] { return scene() == "activitypage" && (hub = mainLayer<ActivityMainPage>()) != nullptr; },
                "the activity hub", 1200))
            return nullptr;
        if (!driver.stepUntil([&] { return lists.count > listed && hub->getSelectedTag() > 0; }, "the hub's list"))
            return nullptr;
        return awaitIdle() ? hub : nullptr;
    }
    // Taps the hub's entry and waits for its page of that class.
    template <class Page>
    Page* openEntry(ActivityMainPage* hub, int tag) {
        engine::CCMenuItem* icon = hub->getActivityMenuItem(tag);
        if (!icon || !driver.tap(icon)) return nullptr;
        Page* page = nullptr;
        driver.stepUntil([&] { return (page = dynamic_cast<Page*>(hub->getCurrentPage())) != nullptr; },
                         "the entry's page");
        return page;
    }
    // The rows of an activity page's column of that class, in their order.
    template <class Row>
    static std::vector<Row*> rowsOf(engine::extension::CCScrollView* view) {
        std::vector<Row*> rows;
        engine::CCNode* column = view ? view->getContainer() : nullptr;
        for (unsigned i = 0; column && i < column->getChildrenCount(); ++i)
            if (Row* row = dynamic_cast<Row*>(column->getChildren()->objectAtIndex(i))) rows.push_back(row);
        return rows;
    }

    testsupport::ActivityLists lists;
};
