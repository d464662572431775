#include "TulmResource.h"

#include "Foundation/NSBundle.h"
#include "UIKit/UIImage.h"
#include "UIKit/UIImageView.h"

std::string TulmResource::path(const std::string& name) {
    return NSBundle::mainBundle().resourcePath() + "/harnviksdkresources.bundle/" + name;
}

std::shared_ptr<UIImage> TulmResource::image(const std::string& name) {
    return UIImage::imageWithContentsOfFile(path(name));
}

void TulmResource::showImage(UIImageView& view, const std::string& name) {
    if (std::shared_ptr<UIImage> picture = image(name)) view.setImage(picture->CGImage());
}
