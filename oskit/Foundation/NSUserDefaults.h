#pragma once

#include "Foundation/NSPropertyList.h"

#include <optional>
#include <set>
#include <string>

// The application's settings: a property-list file in the sandbox's Library/Preferences,
// named after the main bundle's identifier. Values set are kept in memory and reach the
// file on synchronize, on resetStandardUserDefaults and when the process exits. Another
// process may keep its settings in the same file: a synchronize writes only the keys set or
// removed here since the last one over what the file holds then, and takes the rest from it.
// Keys not set by the application fall back to the global domain ("AppleLanguages",
// taken from the environment's locale).
class NSUserDefaults {
public:
    static NSUserDefaults& standardUserDefaults();
    // Synchronises the shared instance and forgets it; the next call reads the file anew.
    static void resetStandardUserDefaults();

    ~NSUserDefaults();

    const NSPropertyList* objectForKey(const std::string& key) const;
    bool boolForKey(const std::string& key) const;
    long long integerForKey(const std::string& key) const;
    // A string, or a number's text form; nothing for other values and missing keys.
    std::optional<std::string> stringForKey(const std::string& key) const;

    void setObject(const NSPropertyList& value, const std::string& key);
    void setBool(bool value, const std::string& key);
    void setInteger(long long value, const std::string& key);
    void removeObjectForKey(const std::string& key);

    bool synchronize();
    const std::string& filePath() const { return path_; }

private:
    NSUserDefaults();
    NSPropertyList storedValues() const;
    bool writeChanges();

    std::string path_;
    NSPropertyList values_;
    NSPropertyList global_;
    std::set<std::string> changed_;  // the keys set or removed since the last synchronize
};
