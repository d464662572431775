#include "ios/CDUtilities.h"

#include "Foundation/NSBundle.h"

namespace audio {
namespace ios {

std::string CDUtilities::fullPathFromRelativePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::string directory = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string found = NSBundle::mainBundle().pathForResource(name, "", directory);
    return found.empty() ? path : found;
}

}  // namespace ios
}  // namespace audio
