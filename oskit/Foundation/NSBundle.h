#pragma once

#include "Foundation/NSPropertyList.h"

#include <string>

// The application bundle: a resource directory with its Info.plist.
class NSBundle {
public:
    // Unless set, the main bundle is the directory of the running executable.
    static NSBundle& mainBundle();
    static void setMainBundlePath(const std::string& path);

    const std::string& bundlePath() const { return path_; }
    const std::string& resourcePath() const { return path_; }
    // The path of the file or directory named name (plus "." type when type is not empty) in the
    // bundle subdirectory directory (empty: the bundle's top); empty when there is none.
    std::string pathForResource(const std::string& name, const std::string& type, const std::string& directory) const;
    // Info.plist, a dictionary (empty when the bundle has none).
    const NSPropertyList& infoDictionary() const { return info_; }
    const NSPropertyList* objectForInfoDictionaryKey(const std::string& key) const;
    // CFBundleIdentifier; empty when not given.
    std::string bundleIdentifier() const;

private:
    explicit NSBundle(const std::string& path);

    std::string path_;
    NSPropertyList info_;
};
