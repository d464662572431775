#pragma once

#include "Security/SecKeychain.h"

#include <string>

// A stable identifier of this device: made at random on first use and kept in the keychain, so it
// survives the application's own files.
class DeviceIdentifier {
public:
    // 32 lower-case hexadecimal digits.
    static std::string identifier(SecKeychain& keychain);
    static std::string identifier() {
        SecKeychain keychain = SecKeychain::standard();
        return identifier(keychain);
    }
};
