#pragma once

#include <memory>
#include <string>

class UIImage;

// The SDK's images: files of "harnviksdkresources.bundle" in the app's resources.
struct TulmResource {
    static std::string path(const std::string& name);
    // Null when the bundle has no such image.
    static std::shared_ptr<UIImage> image(const std::string& name);
};
