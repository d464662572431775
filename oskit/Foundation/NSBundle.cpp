#include "Foundation/NSBundle.h"

#include "Foundation/NSFileManager.h"
#include "Foundation/NSPropertyListSerialization.h"

#include <climits>
#include <memory>
#include <unistd.h>

namespace {

std::string executableDirectory() {
    char path[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return ".";
    const std::string executable(path, static_cast<size_t>(n));
    return executable.substr(0, executable.rfind('/'));
}

std::unique_ptr<NSBundle>& mainBundleSlot() {
    static std::unique_ptr<NSBundle> bundle;
    return bundle;
}

void appendComponent(std::string& path, const std::string& component) {
    if (component.empty()) return;
    if (path.back() != '/') path += '/';
    path += component[0] == '/' ? component.substr(1) : component;
}

}  // namespace

NSBundle::NSBundle(const std::string& path) : path_(path) {
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
    info_ = NSPropertyListSerialization::propertyListWithContentsOfFile(path_ + "/Info.plist");
    if (info_.kind() != NSPropertyList::Kind::Dictionary) info_ = NSPropertyList::dictionary();
}

NSBundle& NSBundle::mainBundle() {
    if (!mainBundleSlot()) mainBundleSlot().reset(new NSBundle(executableDirectory()));
    return *mainBundleSlot();
}

void NSBundle::setMainBundlePath(const std::string& path) { mainBundleSlot().reset(new NSBundle(path)); }

std::string NSBundle::pathForResource(const std::string& name, const std::string& type,
                                      const std::string& directory) const {
    if (name.empty()) return std::string();
    std::string path = path_;
    appendComponent(path, directory);
    appendComponent(path, type.empty() ? name : name + "." + type);
    return NSFileManager::defaultManager().fileExistsAtPath(path) ? path : std::string();
}

const NSPropertyList* NSBundle::objectForInfoDictionaryKey(const std::string& key) const {
    return info_.objectForKey(key);
}

std::string NSBundle::bundleIdentifier() const {
    const NSPropertyList* identifier = info_.objectForKey("CFBundleIdentifier");
    return identifier && identifier->kind() == NSPropertyList::Kind::String ? identifier->stringValue() : std::string();
}
