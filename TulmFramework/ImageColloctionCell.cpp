#include "ImageColloctionCell.h"

#include "UIKit/UIImage.h"
#include "UIKit/UIImageView.h"

ImageColloctionCell::ImageColloctionCell(const CGRect& frame) : UICollectionViewCell(frame) {
    m_imageView = contentView()->adoptSubview(std::make_unique<UIImageView>(bounds()));
}

void ImageColloctionCell::setImage(const std::string& path) {
    if (path == m_image) return;
    m_image = path;
    std::shared_ptr<UIImage> image = UIImage::imageWithContentsOfFile(path);
    m_imageView->setImage(image ? image->CGImage() : nullptr);
}
