#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIKit/UIApplication.h"
#include "UIKit/UIButton.h"
#include "UIKit/UICollectionView.h"
#include "WebView/UIWebView.h"

namespace {

class UIScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override { window_.makeKeyAndVisible(); }

    void drag(CGPoint from, CGPoint to) {
        UIApplication& app = UIApplication::sharedApplication();
        app.touchesBegan({{5, from}});
        for (int i = 1; i <= 4; ++i)
            app.touchesMoved({{5, CGPointMake(from.x + (to.x - from.x) * i / 4, from.y + (to.y - from.y) * i / 4)}});
        app.touchesEnded({{5, to}});
    }
    void tapAt(CGPoint point) {
        UIApplication::sharedApplication().touchesBegan({{6, point}});
        UIApplication::sharedApplication().touchesEnded({{6, point}});
    }

    UIWindow window_{CGRectMake(0, 0, 320, 480)};
};

TEST_F(UIScrollViewTest, ADragScrollsTheContentWithinItsSizeAndTapsFollowTheContent) {
    UIScrollView scroll(CGRectMake(0, 0, 320, 480));
    scroll.setContentSize(CGSizeMake(320, 1000));
    window_.addSubview(&scroll);
    UIButton button(CGRectMake(10, 600, 100, 40));
    int pressed = 0;
    button.addTarget([&] { ++pressed; }, UIControlEventTouchUpInside);
    scroll.addSubview(&button);
    drag(CGPointMake(160, 400), CGPointMake(160, 100));
    EXPECT_EQ(scroll.contentOffset().y, 300);
    tapAt(CGPointMake(50, 320));
    EXPECT_EQ(pressed, 1) << "the button at 600 in the content lies at 300 on screen";
    drag(CGPointMake(160, 50), CGPointMake(160, 450));
    EXPECT_EQ(scroll.contentOffset().y, 0) << "no scrolling above the top";
    scroll.setContentOffset(CGPointMake(0, 5000));
    EXPECT_EQ(scroll.contentOffset().y, 520) << "nor below the bottom";
}

// Numbered cells in a grid; a tap names the cell under it.
class Grid : public UICollectionViewDataSource, public UICollectionViewDelegate {
public:
    long numberOfItemsInSection(UICollectionView*, long) override { return count; }
    UICollectionViewCell* cellForItemAtIndexPath(UICollectionView* view, NSIndexPath indexPath) override {
        UICollectionViewCell* cell = view->dequeueReusableCellWithReuseIdentifier("Cell", indexPath);
        cell->setTag(int(indexPath.row));
        made.push_back(cell);
        return cell;
    }
    void didSelectItemAtIndexPath(UICollectionView*, NSIndexPath indexPath) override {
        selected.push_back(indexPath.row);
    }
    long count = 0;
    std::vector<UICollectionViewCell*> made;
    std::vector<long> selected;
};

TEST_F(UIScrollViewTest, ACollectionLaysItsCellsInRowsReusesThemAndReportsTaps) {
    UICollectionViewFlowLayout layout;
    layout.itemSize = CGSizeMake(60, 30);
    layout.minimumInteritemSpacing = 8;
    layout.minimumLineSpacing = 8;
    UICollectionView grid(CGRectMake(0, 100, 200, 200), layout);
    window_.addSubview(&grid);
    Grid source;
    source.count = 5;
    grid.registerClass([](const CGRect& frame) { return std::make_unique<UICollectionViewCell>(frame); }, "Cell");
    grid.setDataSource(&source);
    grid.setDelegate(&source);
    grid.reloadData();
    ASSERT_EQ(grid.visibleCells().size(), 5u);
    EXPECT_TRUE(CGRectEqualToRect(grid.frameForItem(2), CGRectMake(136, 0, 60, 30))) << "three to a row of 200";
    EXPECT_TRUE(CGRectEqualToRect(grid.frameForItem(3), CGRectMake(0, 38, 60, 30)));
    EXPECT_EQ(grid.contentSize().height, 68);
    tapAt(CGPointMake(100, 150));
    EXPECT_EQ(source.selected, std::vector<long>{4});
    const std::vector<UICollectionViewCell*> first = source.made;
    source.made.clear();
    source.count = 2;
    grid.reloadData();
    EXPECT_EQ(source.made, (std::vector<UICollectionViewCell*>{first[0], first[1]})) << "cells are reused";
    EXPECT_EQ(first[4]->superview(), nullptr);
}

TEST_F(UIScrollViewTest, AWebViewRecordsAndShowsTheAddressItLoads) {
    UIWebView web(CGRectMake(10, 72, 300, 398));
    web.loadRequest("http://127.0.0.1/pay/mo9?order=1");
    EXPECT_EQ(web.loadedURLs().size(), 1u);
    EXPECT_EQ(web.accessibilityText(), "http://127.0.0.1/pay/mo9?order=1");
}

}  // namespace
