#include <set>
#include <string>
#include <vector>

#include "GUI/CCScrollView/CCArrayForObjectSorting.h"
#include "GUI/CCScrollView/CCSortedObject.h"
#include "GUI/CCScrollView/CCTableView.h"
#include "GUITestSupport.h"

using namespace engine;
using namespace engine::extension;

namespace {

// Rows of 200 x 50; records every cell request and every delegate call.
class Rows : public CCTableViewDataSource, public CCTableViewDelegate {
public:
    explicit Rows(unsigned int n) : count(n) {}

    CCSize cellSizeForTable(CCTableView*) override { return CCSize(200, 50); }
    CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override {
        asked.push_back(idx);
        CCTableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = new CCTableViewCell();
            cell->autorelease();
            created.push_back(cell);
        }
        return cell;
    }
    unsigned int numberOfCellsInTableView(CCTableView*) override { return count; }

    void scrollViewDidScroll(CCScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(CCScrollView*) override {}
    void tableCellTouched(CCTableView*, CCTableViewCell* cell) override { note("touched", cell); }
    void tableCellHighlight(CCTableView*, CCTableViewCell* cell) override { note("highlight", cell); }
    void tableCellUnhighlight(CCTableView*, CCTableViewCell* cell) override { note("unhighlight", cell); }
    void tableCellWillRecycle(CCTableView*, CCTableViewCell* cell) override {
        ++recycled;
        recycledCells.push_back(cell);
    }

    void note(const char* what, CCTableViewCell* cell) {
        events.push_back(std::string(what) + " " + std::to_string(cell->getIdx()));
    }

    unsigned int count;
    std::vector<unsigned int> asked;
    std::vector<CCTableViewCell*> created;
    std::vector<CCTableViewCell*> recycledCells;
    std::vector<std::string> events;
    int scrolls = 0;
    int recycled = 0;
};

class CCTableViewTest : public GUITest {
protected:
    CCTableView* makeTable(Rows& rows, CCTableViewVerticalFillOrder order) {
        CCTableView* table = CCTableView::create(&rows, CCSize(200, 200));
        table->setDelegate(&rows);
        table->setVerticalFillOrder(order);
        root->addChild(table);
        rows.asked.clear();
        table->reloadData();
        return table;
    }

    static std::set<unsigned int> visible(CCTableView* table, unsigned int n) {
        std::set<unsigned int> shown;
        for (unsigned int i = 0; i < n; ++i) {
            if (table->cellAtIndex(i)) {
                shown.insert(i);
            }
        }
        return shown;
    }
};

TEST_F(CCTableViewTest, ReloadShowsTheTopOfTheContentInEitherFillOrder) {
    const struct {
        CCTableViewVerticalFillOrder order;
        unsigned int topIndex, bottomIndex;
    } cases[] = {{kCCTableViewFillBottomUp, 19, 16}, {kCCTableViewFillTopDown, 0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.order == kCCTableViewFillTopDown ? "top-down" : "bottom-up");
        Rows rows(20);
        CCTableView* table = makeTable(rows, c.order);
        EXPECT_FLOAT_EQ(table->getContentSize().height, 1000);
        EXPECT_FLOAT_EQ(table->getContentOffset().y, -800);

        std::set<unsigned int> shown = visible(table, 20);
        EXPECT_TRUE(shown.count(c.topIndex) && shown.count(c.bottomIndex));
        EXPECT_LE(shown.size(), 5u);
        EXPECT_EQ(rows.asked.size(), shown.size()) << "only visible cells are asked for";
        EXPECT_FLOAT_EQ(table->cellAtIndex(c.topIndex)->getPositionY(), 950) << "at the container's top";
        EXPECT_FLOAT_EQ(table->cellAtIndex(c.bottomIndex)->getPositionY(), 800);
        EXPECT_EQ(table->cellAtIndex(10), nullptr);
        table->removeFromParentAndCleanup(true);
    }
}

TEST_F(CCTableViewTest, ScrollingRecyclesCellsAndReusesThem) {
    Rows rows(20);
    CCTableView* table = makeTable(rows, kCCTableViewFillTopDown);
    for (float y = -800; y <= 0; y += 25) {
        table->setContentOffset(CCPoint(0, y));
        for (unsigned int i : visible(table, 20)) {
            const float top = 1000 - 50.0f * i + y;  // in view space
            EXPECT_TRUE(top >= 0 && top - 50 <= 200) << "cell " << i << " top " << top << " at " << y;
        }
    }
    EXPECT_TRUE(visible(table, 20).count(19));
    std::set<unsigned int> askedFor(rows.asked.begin(), rows.asked.end());
    EXPECT_EQ(askedFor.size(), 20u) << "every row was shown on the way";
    EXPECT_LE(rows.created.size(), 6u) << "with a handful of cells";
    EXPECT_GE(rows.recycled, 14);

    // Reloading recycles all cells in use and shows the start again, with the same cells.
    const size_t createdBefore = rows.created.size();
    const int recycledBefore = rows.recycled;
    const size_t inUse = visible(table, 20).size();
    table->reloadData();
    EXPECT_EQ(rows.recycled - recycledBefore, static_cast<int>(inUse));
    EXPECT_TRUE(visible(table, 20).count(0));
    EXPECT_EQ(rows.created.size(), createdBefore);
}

TEST_F(CCTableViewTest, DequeueHandsOutCellsInRecyclingOrder) {
    Rows rows(20);
    CCTableView* table = makeTable(rows, kCCTableViewFillTopDown);
    rows.recycledCells.clear();
    table->setContentOffset(CCPoint(0, -500));  // rows 0-3 leave, 6-9 come from the free list
    ASSERT_GE(rows.recycledCells.size(), 3u);
    EXPECT_EQ(table->cellAtIndex(6), rows.recycledCells[0]);
    EXPECT_EQ(table->cellAtIndex(7), rows.recycledCells[1]);
    EXPECT_EQ(table->cellAtIndex(8), rows.recycledCells[2]);
}

TEST_F(CCTableViewTest, EmptyTableMakesNothingAndTellsNobody) {
    Rows rows(0);
    CCTableView* table = makeTable(rows, kCCTableViewFillBottomUp);
    table->setContentOffset(CCPoint(0, -30));
    EXPECT_FLOAT_EQ(table->getContentSize().width, 0);
    EXPECT_FLOAT_EQ(table->getContentSize().height, 0);
    EXPECT_TRUE(rows.asked.empty());
    EXPECT_EQ(rows.scrolls, 0);
    EXPECT_EQ(table->dequeueCell(), nullptr);
}

TEST_F(CCTableViewTest, TouchesOnCellsReachTheDelegate) {
    // Top-down, at the top: row 1 lies between GL y 100 and 150 in the view.
    const struct {
        const char* name;
        std::vector<CCPoint> path;  // down, moves..., up
        std::vector<std::string> events;
    } cases[] = {
        {"tap", {CCPoint(50, 130), CCPoint(50, 130)}, {"highlight 1", "unhighlight 1", "touched 1"}},
        {"drag",
         {CCPoint(50, 130), CCPoint(50, 150), CCPoint(50, 180), CCPoint(50, 180)},
         {"highlight 1", "unhighlight 1"}},
        {"small wobble",
         {CCPoint(50, 130), CCPoint(52, 135), CCPoint(52, 135)},
         {"highlight 1", "unhighlight 1", "touched 1"}},
        {"up outside", {CCPoint(50, 130), CCPoint(50, 250)}, {"highlight 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows rows(20);
        CCTableView* table = makeTable(rows, kCCTableViewFillTopDown);
        const CCPoint down = c.path.front();
        ASSERT_TRUE(table->ccTouchBegan(finger(1, down.x, down.y), nullptr));
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            table->ccTouchMoved(finger(1, c.path[i].x, c.path[i].y), nullptr);
        }
        table->ccTouchEnded(finger(1, c.path.back().x, c.path.back().y), nullptr);
        EXPECT_EQ(rows.events, c.events);
        table->removeFromParentAndCleanup(true);
    }
}

TEST_F(CCTableViewTest, SecondFingerUnhighlightsThePressedCell) {
    Rows rows(20);
    CCTableView* table = makeTable(rows, kCCTableViewFillTopDown);
    ASSERT_TRUE(table->ccTouchBegan(finger(1, 50, 180), nullptr));
    ASSERT_TRUE(table->ccTouchBegan(finger(2, 150, 120), nullptr));
    table->ccTouchEnded(finger(2, 150, 120), nullptr);
    table->ccTouchEnded(finger(1, 50, 180), nullptr);
    EXPECT_EQ(rows.events, (std::vector<std::string>{"highlight 0", "unhighlight 0"}));
}

TEST(CCArrayForObjectSortingTest, FindsSortedPositionsByObjectID) {
    CCArrayForObjectSorting* array = new CCArrayForObjectSorting();
    array->init();
    for (unsigned int id : {9u, 2u, 5u}) {
        CCSortedObject* object = new CCSortedObject();
        object->setObjectID(id);
        array->insertSortedObject(object);
        object->release();
    }
    const struct {
        unsigned int key, index;
        bool present;
    } cases[] = {{1, 0, false}, {2, 0, true}, {5, 1, true}, {6, 2, false}, {9, 2, true}, {12, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CCSortedObject key;
        key.setObjectID(c.key);
        EXPECT_EQ(array->indexOfSortedObject(&key), c.index);
        CCSortableObject* found = array->objectWithObjectID(c.key);
        EXPECT_EQ(found != nullptr, c.present);
        if (found) {
            EXPECT_EQ(found->getObjectID(), c.key);
        }
    }
    CCSortedObject five;
    five.setObjectID(5);
    array->removeSortedObject(&five);
    EXPECT_EQ(array->count(), 2u);
    EXPECT_EQ(array->objectWithObjectID(5), nullptr);
    EXPECT_EQ(array->indexOfSortedObject(nullptr), CC_INVALID_INDEX);
    array->release();
}

}  // namespace
