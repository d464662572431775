#pragma once

#include <string>

#include "UIKit/UICollectionView.h"

class UIImageView;

// A method grid cell: the method's image filling the cell.
class ImageColloctionCell : public UICollectionViewCell {
public:
    explicit ImageColloctionCell(const CGRect& frame);

    const std::string& image() const { return m_image; }
    // An image file's path.
    void setImage(const std::string& path);

private:
    std::string m_image;
    UIImageView* m_imageView = nullptr;
};
