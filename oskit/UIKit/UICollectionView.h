#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/UIGeometry.h"
#include "UIKit/UIScrollView.h"

class UICollectionView;

// One item's place; a single section throughout.
struct NSIndexPath {
    long section = 0;
    long row = 0;
};

// A cell of a collection view: its content goes in the content view, which fills it.
class UICollectionViewCell : public UIView {
public:
    explicit UICollectionViewCell(const CGRect& frame);
    bool isKindOfClassNamed(const std::string& className) const override;
    UIView* contentView() const { return contentView_; }

private:
    UIView* contentView_;
};

// Items in rows from the top left: each the item size, the given spacing between items of a row
// and between rows, inside the section insets.
struct UICollectionViewFlowLayout {
    CGSize itemSize{50, 50};
    CGFloat minimumInteritemSpacing = 10;
    CGFloat minimumLineSpacing = 10;
    UIEdgeInsets sectionInset = UIEdgeInsetsZero;
};

class UICollectionViewDataSource {
public:
    virtual ~UICollectionViewDataSource() = default;
    virtual long numberOfItemsInSection(UICollectionView* view, long section) = 0;
    virtual UICollectionViewCell* cellForItemAtIndexPath(UICollectionView* view, NSIndexPath indexPath) = 0;
};

class UICollectionViewDelegate {
public:
    virtual ~UICollectionViewDelegate() = default;
    virtual void didSelectItemAtIndexPath(UICollectionView*, NSIndexPath) {}
};

// A grid of cells made by the data source from registered cell classes and reused on reload;
// a tap on a cell selects it and tells the delegate.
class UICollectionView : public UIScrollView {
public:
    using CellFactory = std::function<std::unique_ptr<UICollectionViewCell>(const CGRect& frame)>;

    UICollectionView(const CGRect& frame, const UICollectionViewFlowLayout& layout);
    ~UICollectionView() override;

    bool isKindOfClassNamed(const std::string& className) const override;

    const UICollectionViewFlowLayout& layout() const { return layout_; }
    void setLayout(const UICollectionViewFlowLayout& layout) { layout_ = layout; }
    void setDataSource(UICollectionViewDataSource* dataSource) { dataSource_ = dataSource; }
    void setDelegate(UICollectionViewDelegate* delegate) { delegate_ = delegate; }

    void registerClass(CellFactory factory, const std::string& reuseIdentifier);
    // A cell of the class registered under the name: one let go of by the last reload, or a new one.
    UICollectionViewCell* dequeueReusableCellWithReuseIdentifier(const std::string& reuseIdentifier,
                                                                 NSIndexPath indexPath);
    // Asks the data source for every cell again and lays them out.
    void reloadData();
    const std::vector<UICollectionViewCell*>& visibleCells() const { return cells_; }
    // The frame of the item in the content.
    CGRect frameForItem(long row) const;
    void selectItemAtIndexPath(NSIndexPath indexPath);

private:
    struct Pool {
        CellFactory factory;
        std::vector<std::unique_ptr<UICollectionViewCell>> cells;
        size_t used = 0;
    };
    long columns() const;

    UICollectionViewFlowLayout layout_;
    UICollectionViewDataSource* dataSource_ = nullptr;
    UICollectionViewDelegate* delegate_ = nullptr;
    std::map<std::string, Pool> pools_;
    std::vector<UICollectionViewCell*> cells_;
};
