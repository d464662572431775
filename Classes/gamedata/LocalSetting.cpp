#include "LocalSetting.h"

#include "Foundation/NSLog.h"
#include "Foundation/NSUserDefaults.h"
#include "ISoundSwitches.h"
#include "Security/SecKeychain.h"
#include "platform/ios/CCUserDefault.h"

using engine::CCUserDefault;

namespace {

const char* const kKeyNames[] = {"last_server_id", "last_server_id2", "uuid", "email", "pw",
                                 "has_hero",       "pick_card_id",    "loot", "copy",  "arena"};

ISoundSwitches* g_soundSwitches = nullptr;

CCUserDefault* store() { return CCUserDefault::sharedUserDefault(); }

}  // namespace

const char* const LocalSetting::kKeychainService = "game.account";

const char* LocalSetting::getKeyName(int index) {
    const int count = static_cast<int>(sizeof kKeyNames / sizeof kKeyNames[0]);
    return index >= 0 && index < count ? kKeyNames[index] : "";
}

std::string LocalSetting::getString(int index) {
    if (index == kPassword) return getPassword();
    return store()->getStringForKey(getKeyName(index), "");
}

void LocalSetting::setString(int index, const std::string& value) {
    if (index == kPassword) {
        setPassword(value);
        return;
    }
    if (index == kEmail && value != getString(kEmail)) {
        forgetHero();
        if (g_soundSwitches) {
            g_soundSwitches->setEnableFx(true);
            g_soundSwitches->setEnableMusic(true);
        }
    }
    store()->setStringForKey(getKeyName(index), value);
}

int LocalSetting::getInteger(int index) { return store()->getIntegerForKey(getKeyName(index), 0); }

void LocalSetting::setInteger(int index, int value) {
    if ((index == kLastServerId || index == kLastServerId2) && value != getInteger(index)) forgetHero();
    store()->setIntegerForKey(getKeyName(index), value);
}

bool LocalSetting::getBool(int index) { return store()->getBoolForKey(getKeyName(index), false); }

void LocalSetting::setBool(int index, bool value) { store()->setBoolForKey(getKeyName(index), value); }

void LocalSetting::flush() { store()->flush(); }

void LocalSetting::setSoundSwitches(ISoundSwitches* switches) { g_soundSwitches = switches; }

ISoundSwitches* LocalSetting::soundSwitches() { return g_soundSwitches; }

void LocalSetting::forgetHero() {
    setInteger(kPickCardId, 0);
    setBool(kHasHero, false);
}

// A password left in the user defaults by an earlier installation moves into the keychain once.
std::string LocalSetting::getPassword() {
    const char* key = getKeyName(kPassword);
    if (std::optional<std::string> stored = SecKeychain::standard().stringFor(kKeychainService, key)) return *stored;
    const std::string legacy = store()->getStringForKey(key, "");
    if (legacy.empty()) return legacy;
    if (SecKeychain::standard().setString(kKeychainService, key, legacy)) {
        NSUserDefaults::standardUserDefaults().removeObjectForKey(key);
        NSUserDefaults::standardUserDefaults().synchronize();
    }
    return legacy;
}

void LocalSetting::setPassword(const std::string& value) {
    if (!SecKeychain::standard().setString(kKeychainService, getKeyName(kPassword), value))
        NSLog("local settings: the password could not be saved");
}
