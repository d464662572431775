#include "Foundation/NSUserDefaults.h"

#include "Foundation/DirectoryLock.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSLog.h"
#include "Foundation/HomeFileRead.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSPropertyListSerialization.h"

#include <cstdlib>
#include <memory>

namespace {

// The shared instance, held from the loading of this library on: the slot is destroyed (and the
// instance synchronised) after every exit handler and static object of the code that keeps its
// settings here, which all come later, so a value such a handler sets still reaches the file.
std::unique_ptr<NSUserDefaults> g_standard;

// The settings of a game are a few kilobytes; a file past this is damaged.
const uint64_t kMostFileBytes = 8 * 1024 * 1024;

// "zh_CN.UTF-8" becomes "zh-CN"; the C locale is English.
std::string languageFromLocale(std::string locale) {
    locale = locale.substr(0, locale.find_first_of(".@:"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "en";
    for (char& c : locale)
        if (c == '_') c = '-';
    return locale;
}

std::string environmentLocale() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "C";
}

}  // namespace

NSUserDefaults& NSUserDefaults::standardUserDefaults() {
    if (!g_standard) g_standard.reset(new NSUserDefaults());
    return *g_standard;
}

void NSUserDefaults::resetStandardUserDefaults() { g_standard.reset(); }

NSUserDefaults::NSUserDefaults() {
    std::string name = NSBundle::mainBundle().bundleIdentifier();
    if (name.empty()) name = "UserDefaults";
    path_ = NSHomeDirectory() + "/Library/Preferences/" + name + ".plist";
    values_ = storedValues();
    global_ = NSPropertyList::dictionary();
    NSPropertyList languages = NSPropertyList::array();
    languages.append(NSPropertyList::string(languageFromLocale(environmentLocale())));
    global_.setObjectForKey("AppleLanguages", languages);
}

NSUserDefaults::~NSUserDefaults() { synchronize(); }

NSPropertyList NSUserDefaults::storedValues() const {
    NSPropertyList stored;
    if (const std::optional<std::string> data = readHomeFile(path_, kMostFileBytes, "starting with empty settings"))
        stored = NSPropertyListSerialization::propertyListWithData(*data);
    if (stored.kind() == NSPropertyList::Kind::Dictionary) return stored;
    if (!stored.isNull()) NSLog("user defaults: %s is not a property-list dictionary; starting empty", path_.c_str());
    return NSPropertyList::dictionary();
}

const NSPropertyList* NSUserDefaults::objectForKey(const std::string& key) const {
    const NSPropertyList* value = values_.objectForKey(key);
    return value ? value : global_.objectForKey(key);
}

bool NSUserDefaults::boolForKey(const std::string& key) const {
    const NSPropertyList* value = objectForKey(key);
    return value && value->boolValue();
}

long long NSUserDefaults::integerForKey(const std::string& key) const {
    const NSPropertyList* value = objectForKey(key);
    return value ? value->integerValue() : 0;
}

std::optional<std::string> NSUserDefaults::stringForKey(const std::string& key) const {
    const NSPropertyList* value = objectForKey(key);
    if (value && value->kind() == NSPropertyList::Kind::String) return value->stringValue();
    if (value && value->isNumber()) return value->numberText();
    return std::nullopt;
}

void NSUserDefaults::setObject(const NSPropertyList& value, const std::string& key) {
    if (value.isNull()) {
        removeObjectForKey(key);
        return;
    }
    values_.setObjectForKey(key, value);
    changed_.insert(key);
}

void NSUserDefaults::setBool(bool value, const std::string& key) { setObject(NSPropertyList::boolean(value), key); }

void NSUserDefaults::setInteger(long long value, const std::string& key) {
    setObject(NSPropertyList::integer(value), key);
}

// Marked even when the key is not known here: another process may have set it in the file.
void NSUserDefaults::removeObjectForKey(const std::string& key) {
    values_.removeObjectForKey(key);
    changed_.insert(key);
}

// While one process writes, the others wait: each puts its own changes over the file as the one
// before left it.
bool NSUserDefaults::synchronize() {
    if (changed_.empty()) return true;
    const DirectoryLock lock(path_.substr(0, path_.rfind('/')));
    return writeChanges();
}

bool NSUserDefaults::writeChanges() {
    NSPropertyList merged = storedValues();
    for (const std::string& key : changed_) {
        if (const NSPropertyList* value = values_.objectForKey(key))
            merged.setObjectForKey(key, *value);
        else
            merged.removeObjectForKey(key);
    }
    if (!NSPropertyListSerialization::writePropertyListToFile(merged, path_, true)) {
        NSLog("user defaults: cannot write %s", path_.c_str());
        return false;
    }
    values_ = merged;
    changed_.clear();
    return true;
}
