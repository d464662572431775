#ifndef AUDIO_IOS_CDUTILITIES_H
#define AUDIO_IOS_CDUTILITIES_H

#include <string>

namespace audio {
namespace ios {

class CDUtilities {
public:
    // An absolute path as it is; otherwise the file of that name in the main bundle, or the
    // path as given when the bundle has no such file.
    static std::string fullPathFromRelativePath(const std::string& path);
};

}  // namespace ios
}  // namespace audio

#endif
