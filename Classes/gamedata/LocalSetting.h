#pragma once

#include <string>

class ISoundSwitches;

// Values kept between runs, by key index: servers entered last, the publisher account,
// the picked hero and the home page's first-visit flags. The password lives in the keychain.
class LocalSetting {
public:
    enum Key {
        kLastServerId = 0,
        kLastServerId2 = 1,
        kUuid = 2,
        kEmail = 3,
        kPassword = 4,
        kHasHero = 5,
        kPickCardId = 6,
        kLoot = 7,
        kCopy = 8,
        kArena = 9,
    };

    static const char* getKeyName(int index);

    static std::string getString(int index);
    static void setString(int index, const std::string& value);
    static int getInteger(int index);
    static void setInteger(int index, int value);
    static bool getBool(int index);
    static void setBool(int index, bool value);
    static void flush();

    // The settings store whose sound switches a change of account turns on; none by default.
    static void setSoundSwitches(ISoundSwitches* switches);
    static ISoundSwitches* soundSwitches();

    // The keychain item of the password.
    static const char* const kKeychainService;

private:
    static std::string getPassword();
    static void setPassword(const std::string& value);
    static void forgetHero();
};
