#include "tools/CCTableViewExt.h"

#include <cstring>
#include <map>
#include <set>

#include "WidgetTestSupport.h"
#include "com/ZintMenu.h"
#include "com/ZintTableView.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCBOwner.h"
#include "tools/CCTableViewExtDelegate.h"
#include "tools/CCTableViewItem.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;
using namespace engine::extension;
using namespace widgettest;

namespace {

// A row of the test list: a label with its index and a button counting presses per index.
class Row : public CCTableViewItem {
public:
    static Row* create(std::map<int, int>* presses) {
        Row* row = new Row();
        row->m_presses = presses;
        row->initWithCCBI("row");
        row->autorelease();
        return row;
    }
    void updateItem(CCTableViewExt* table, unsigned int index) override {
        CCTableViewItem::updateItem(table, index);
        getCCBOwner()->setLabelString("m_pLabel", std::to_string(index).c_str());
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) override {
        return target == this && std::strcmp(name, "onPress") == 0 ? menu_selector(Row::pressed) : nullptr;
    }
    void pressed(CCObject*) { ++(*m_presses)[getRowIndex()]; }

private:
    std::map<int, int>* m_presses = nullptr;
};

class Rows : public CCTableViewExtDelegate {
public:
    CCTableViewItem* createTableViewItem(CCTableViewExt*, unsigned int index) override {
        made.push_back(static_cast<int>(index));
        return Row::create(&presses);
    }
    std::vector<int> made;
    std::map<int, int> presses;
};

class CCTableViewExtTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        saveImage("button.png", 100, 100, 255, 0, 0);
        Node button = node("CCMenuItemImage",
                           {position(250, 50), frame("normalSpriteFrame", "", "button.png"), block("onPress")});
        Node menu = member(node("CCTableViewMenu", {position(0, 0)}, {button}), "m_pTableViewMenu");
        Node label = member(node("CCLabelTTF", {text("string", "-")}), "m_pLabel");
        saveLayout("row", document(node("CCNode", {contentSize(300, 100)}, {label, menu})));
        Node table = member(node("CCTableViewExt", {position(100, 100), contentSize(300, 300)}), "m_pTableViewExt");
        saveLayout("list", document(node("CCNode", {}, {table})));
        scene = runScene();
    }
    // The list of the layout, rows rows of 100 points, on the running scene.
    CCTableViewExt* list(unsigned int rows) {
        CCBOwner* owner = CCBOwner::create();
        CCNode* root = owner->readNodeGraphFromFile("list", owner, owner, nullptr, nullptr);
        EXPECT_NE(root, nullptr);
        CCTableViewExt* table = dynamic_cast<CCTableViewExt*>(owner->getMemberVariable("m_pTableViewExt"));
        EXPECT_NE(table, nullptr);
        table->m_tCellSize = CCSize(300, 100);
        table->m_uRowCount = rows;
        table->m_pExtDelegate = &delegate;
        table->reloadData();
        scene->addChild(root);
        return table;
    }
    // The indexes of the rows now in the list.
    std::set<unsigned int> shownRows(CCTableViewExt* table) {
        std::set<unsigned int> shown;
        for (unsigned int i = 0; i < table->m_uRowCount; ++i) {
            if (table->cellAtIndex(i)) {
                shown.insert(i);
            }
        }
        return shown;
    }
    void drag(float x, float y, float toX, float toY, int moves) {
        CCTouch* touch = finger(1, x, y);
        dispatch(touch, CCTOUCHBEGAN);
        for (int i = 1; i <= moves; ++i) {
            finger(1, x + (toX - x) * i / moves, y + (toY - y) * i / moves);
            dispatch(touch, CCTOUCHMOVED);
        }
        dispatch(touch, CCTOUCHENDED);
    }

    Rows delegate;
    CCScene* scene = nullptr;
};

TEST_F(CCTableViewExtTest, RowsAreMadeOnlyForTheViewAndRecycledWhileScrolling) {
    CCTableViewExt* table = list(10);
    EXPECT_EQ(table->getViewSize().height, 300);
    EXPECT_EQ(shownRows(table), (std::set<unsigned int>{0, 1, 2}));  // top-down: row 0 at the top
    size_t made = delegate.made.size();
    EXPECT_LE(made, 4u);
    CCTableViewItem* first = static_cast<CCTableViewItem*>(table->cellAtIndex(0));
    EXPECT_STREQ(static_cast<CCLabelTTF*>(first->getCCBOwner()->getMemberVariable("m_pLabel"))->getString(), "0");

    drag(250, 150, 250, 400, 10);  // the finger pushes the list up by 250 points
    step(60);
    std::set<unsigned int> shown = shownRows(table);
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(*shown.begin(), 2u);
    EXPECT_LE(delegate.made.size(), made + 2);  // rows that left the view came back for new indexes
    for (unsigned int i : shown) {
        CCTableViewItem* row = static_cast<CCTableViewItem*>(table->cellAtIndex(i));
        EXPECT_EQ(row->getRowIndex(), static_cast<int>(i));
        EXPECT_STREQ(static_cast<CCLabelTTF*>(row->getCCBOwner()->getMemberVariable("m_pLabel"))->getString(),
                     std::to_string(i).c_str());
    }
}

TEST_F(CCTableViewExtTest, EmptyListNeverAsksForRows) {
    CCTableViewExt* table = list(0);
    EXPECT_TRUE(delegate.made.empty());
    EXPECT_TRUE(shownRows(table).empty());
    EXPECT_FALSE(CCTableViewExt::scrollToCell(table, 0));
    EXPECT_FALSE(CCTableViewExt::scrollByCells(table, 1, false, 0));
}

TEST_F(CCTableViewExtTest, ListWithoutRowMakerShowsEmptyRows) {
    CCTableViewExt* table = CCTableViewExt::create();
    table->setViewSize(CCSize(300, 300));
    table->m_tCellSize = CCSize(300, 100);
    table->m_uRowCount = 5;
    table->reloadData();
    scene->addChild(table);
    ASSERT_NE(table->cellAtIndex(0), nullptr);
    EXPECT_NE(dynamic_cast<CCTableViewItem*>(table->cellAtIndex(0)), nullptr);
    EXPECT_EQ(table->cellAtIndex(0)->getChildrenCount(), 0u);
    EXPECT_FLOAT_EQ(table->getContentSize().height, 500);
}

TEST_F(CCTableViewExtTest, OffsetsForCellsAndBack) {
    CCTableViewExt* table = list(10);
    struct Case {
        unsigned int index;
        float y;
    };
    for (const Case& c : {Case{0, -700}, Case{2, -500}, Case{7, 0}, Case{9, 0}}) {
        EXPECT_FLOAT_EQ(CCTableViewExt::contentOffsetForCell(table, c.index).y, c.y) << c.index;
    }
    table->setContentOffset(CCPoint(0, -449));
    EXPECT_EQ(CCTableViewExt::currentCellIndex(table), 3u);

    EXPECT_FALSE(CCTableViewExt::scrollToCell(table, 10));
    EXPECT_TRUE(CCTableViewExt::scrollToCell(table, 2));
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -500);
    EXPECT_TRUE(shownRows(table).count(2));
    EXPECT_FALSE(CCTableViewExt::scrollToCell(table, 2));  // already there
    EXPECT_TRUE(CCTableViewExt::scrollByCells(table, 3, false, 0));
    EXPECT_EQ(CCTableViewExt::currentCellIndex(table), 5u);
    EXPECT_TRUE(CCTableViewExt::scrollByCells(table, -100, false, 0));
    EXPECT_EQ(CCTableViewExt::currentCellIndex(table), 0u);
    EXPECT_FALSE(CCTableViewExt::scrollByCells(table, -1, false, 0));

    table->m_uRowCount = 2;  // shorter than the view
    table->reloadData();
    EXPECT_FLOAT_EQ(CCTableViewExt::contentOffsetForCell(table, 1).y, 100);
    table->m_uRowCount = 1;
    table->reloadData();
    EXPECT_FALSE(CCTableViewExt::scrollByCells(table, 1, false, 0));
}

TEST_F(CCTableViewExtTest, ReloadKeepsTheRowsInView) {
    CCTableViewExt* table = list(10);
    CCTableViewExt::scrollToCell(table, 4);
    table->m_uRowCount = 12;
    CCTableViewExt::reloadDataKeepingOffset(table, false);
    step(2);
    EXPECT_EQ(CCTableViewExt::currentCellIndex(table), 4u);
    CCTableViewExt::reloadDataKeepingOffset(table, true);
    EXPECT_EQ(CCTableViewExt::currentCellIndex(table), 0u);
    CCTableViewExt::reloadDataKeepingOffset(nullptr, false);
}

TEST_F(CCTableViewExtTest, RowButtonsFireOnTapsButNotOnDrags) {
    CCTableViewExt* table = list(10);
    CCTableViewItem* first = static_cast<CCTableViewItem*>(table->cellAtIndex(0));
    CCTableViewMenu* menu = static_cast<CCTableViewMenu*>(first->getCCBOwner()->getMemberVariable("m_pTableViewMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getTouchPriority(), 0);
    EXPECT_TRUE(menu->getTouchRect().equals(CCRect(100, 100, 300, 300)));

    tap(350, 350);  // row 0's button
    EXPECT_EQ(delegate.presses[0], 1);
    drag(350, 350, 350, 357, 1);
    EXPECT_EQ(delegate.presses[0], 2);  // 7 points: still a tap
    step(60);
    table->setContentOffset(CCTableViewExt::contentOffsetForCell(table, 0));
    drag(350, 350, 350, 358, 1);
    EXPECT_EQ(delegate.presses[0], 2);  // 8 points: a drag
    step(60);

    menu->setTouchRect(CCRect(100, 100, 300, 50));
    table->setContentOffset(CCTableViewExt::contentOffsetForCell(table, 0));
    tap(350, 350);  // outside the menu's rect
    EXPECT_EQ(delegate.presses[0], 2);
}

class Presses : public CCObject {
public:
    void pressed(CCObject*) { ++count; }
    int count = 0;
};

TEST_F(CCTableViewExtTest, ZintMenuDropsThePressAfterAFastMove) {
    Presses presses;
    CCMenuItem* item = new CCMenuItem();
    item->autorelease();
    item->setEnabled(true);
    item->setContentSize(CCSize(200, 200));
    item->setAnchorPoint(CCPoint(0.5f, 0.5f));
    item->setTarget(&presses, menu_selector(Presses::pressed));
    ZintMenu* menu = ZintMenu::create(item, nullptr);
    menu->setPosition(CCPoint(320, 480));
    scene->addChild(menu);

    drag(320, 480, 330, 480, 1);  // 10 points in one move
    EXPECT_EQ(presses.count, 1);
    drag(320, 480, 360, 480, 4);  // slow: 10 points per move
    EXPECT_EQ(presses.count, 2);
    CCTouch* touch = finger(1, 320, 480);
    dispatch(touch, CCTOUCHBEGAN);
    finger(1, 331, 480);
    dispatch(touch, CCTOUCHMOVED);  // 11 points at once
    finger(1, 320, 480);
    dispatch(touch, CCTOUCHMOVED);
    dispatch(touch, CCTOUCHENDED);
    EXPECT_EQ(presses.count, 2);
    EXPECT_FALSE(item->isSelected());
    tap(320, 480);  // and the menu is ready for the next touch
    EXPECT_EQ(presses.count, 3);
}

TEST_F(CCTableViewExtTest, ZintTableViewShowsItsNodesAndOneEmptyRowWithoutThem) {
    CCArray* nodes = CCArray::create();
    ZintTableView* empty = ZintTableView::create(kCCScrollViewDirectionVertical, CCSize(300, 300), CCSize(300, 100),
                                                 nodes, kCCTableViewFillTopDown);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->numberOfCellsInTableView(empty->getTableView()), 1u);
    ASSERT_NE(empty->cellAtIndex(0), nullptr);
    EXPECT_EQ(empty->cellAtIndex(0)->getChildrenCount(), 0u);

    for (int i = 0; i < 5; ++i) {
        nodes->addObject(CCLabelTTF::create(std::to_string(i).c_str(), "Arial", 20));
    }
    ZintTableView* filled = ZintTableView::create(kCCScrollViewDirectionVertical, CCSize(300, 300), CCSize(300, 100),
                                                  nodes, kCCTableViewFillTopDown);
    scene->addChild(filled);
    EXPECT_EQ(filled->getTableView()->getTag(), 1);
    ASSERT_NE(filled->cellAtIndex(1), nullptr);
    EXPECT_EQ(filled->cellAtIndex(1)->getChildren()->objectAtIndex(0), nodes->objectAtIndex(1));
    filled->setTouchPriority(-129);
    EXPECT_EQ(filled->getTableView()->getTouchPriority(), -129);
}

}  // namespace
