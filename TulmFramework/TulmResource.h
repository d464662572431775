#pragma once

#include <memory>
#include <string>

class UIImage;
class UIImageView;

// The SDK's images: files of "harnviksdkresources.bundle" in the app's resources.
struct TulmResource {
    static std::string path(const std::string& name);
    // Null when the bundle has no such image.
    static std::shared_ptr<UIImage> image(const std::string& name);
    // Shows the named image in the view, which takes its own reference while the image is still
    // held here; the view is left as it is when the bundle has no such image.
    static void showImage(UIImageView& view, const std::string& name);
};
