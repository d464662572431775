// A row of the clan's event log that the table hands out again for another index: it reads the
// refresh layout into itself for the last row and the event layout for the others, and each time
// lets go of the last layout's members and binds the new layout's.
#include <gtest/gtest.h>

#include "CCDirector.h"
#include "SeptEventDataManager.h"
#include "SeptEventItem.h"
#include "SeptTexts.h"
#include "cocoa/CCAutoreleasePool.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "out_base.pb.h"
#include "testsupport/DemoBundle.h"
#include "testsupport/SceneTestSupport.h"
#include "tools/CCTableViewExt.h"

#include <functional>
#include <regex>
#include <string>

namespace {

using namespace engine;

const uint32_t kEventTime = 1765900000;

class SeptEventItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        director = testsupport::directorWithLaunchView();
        ASSERT_NE(director, nullptr);
        useDemoBundle();
        out_base::SeptEvent event;
        event.set_type(1);
        event.set_time(kEventTime);
        event.add_info("Dara");
        event.mutable_pk()->set_knight_info_id(0);
        SeptEventDataManager::getInstance()->clearEvents();
        SeptEventDataManager::getInstance()->addEvent(event);
        table = CCTableViewExt::create();
        table->retain();
        // One event and the refresh row.
        table->m_uRowCount = 2;
        item = SeptEventItem::createWithCCBI(SeptEventItem::eventLayout());
        ASSERT_NE(item, nullptr);
        item->retain();
    }
    void TearDown() override {
        if (item) item->release();
        if (table) table->release();
        SeptEventDataManager::getInstance()->clearEvents();
        if (director) {
            director->end();
            director->mainLoop();
        }
    }
    template <class Node>
    Node* below(CCNode* node, const std::function<bool(Node*)>& fits) {
        if (auto* typed = dynamic_cast<Node*>(node))
            if (fits(typed)) return typed;
        if (!node->getChildren()) return nullptr;
        for (unsigned i = 0; i < node->getChildren()->count(); ++i)
            if (Node* found = below<Node>(static_cast<CCNode*>(node->getChildren()->objectAtIndex(i)), fits))
                return found;
        return nullptr;
    }
    CCLabelTTF* timeLabel() {
        const std::string time = formatSeptEventTime(long(kEventTime));
        return below<CCLabelTTF>(item, [&](CCLabelTTF* label) { return time == label->getString(); });
    }
    // The row handed out for the index, with what the layout read left to the autorelease pool let go.
    void handOut(unsigned index) {
        CCPoolManager::sharedPoolManager()->push();
        item->updateItem(table, index);
        CCPoolManager::sharedPoolManager()->pop();
    }
    // The row's button sends the request for the next page.
    bool refreshWired() {
        return below<CCMenuItem>(item, [&](CCMenuItem* button) {
                   return button->callsSelector(item, menu_selector(SeptEventItem::onClickRefreshBtn));
               }) != nullptr;
    }

    CCDirector* director = nullptr;
    CCTableViewExt* table = nullptr;
    SeptEventItem* item = nullptr;
};

TEST_F(SeptEventItemTest, ARowHandedOutAgainBindsTheLayoutItReadsAndLetsGoOfTheLastOne) {
    handOut(0);
    CCLabelTTF* first = timeLabel();
    ASSERT_NE(first, nullptr) << "the event row shows its time";
    first->retain();
    const unsigned held = first->retainCount();

    // The last row reads the refresh layout: the event's label leaves the row's tree and the row
    // lets go of it, and the refresh button is the row's.
    handOut(1);
    EXPECT_EQ(timeLabel(), nullptr);
    EXPECT_EQ(first->retainCount(), held - 2) << "the event layout's label is still held by the row";
    first->release();
    EXPECT_TRUE(refreshWired()) << "the refresh row's button is bound";

    // Back to an event and to the refresh row again: each layout read binds its own nodes.
    handOut(0);
    EXPECT_NE(timeLabel(), nullptr) << "the row read again shows the event";
    EXPECT_FALSE(refreshWired());
    handOut(1);
    EXPECT_TRUE(refreshWired()) << "the refresh layout read again is bound again";
}

// The event's date and time of day as the demo's words write them: the minutes end the time as its
// hours do, each with its unit, and nothing stands after them but the unit.
TEST_F(SeptEventItemTest, AnEventRowsTimeReadsAsADateAndATimeOfDay) {
    handOut(0);
    CCLabelTTF* time = timeLabel();
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(
        std::regex_match(std::string(time->getString()), std::regex(R"(\d{4}-\d{1,2}-\d{1,2} \d{1,2}h\d{1,2}m)")))
        << time->getString();
}

}  // namespace
