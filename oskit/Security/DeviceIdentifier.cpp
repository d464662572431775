#include "Security/DeviceIdentifier.h"

#include <openssl/rand.h>

namespace {

const char kService[] = "device";
const char kAccount[] = "identifier";

}  // namespace

std::string DeviceIdentifier::identifier(SecKeychain& keychain) {
    if (std::optional<std::string> kept = keychain.stringFor(kService, kAccount)) return *kept;
    // Without random bytes there is no identifier to make; nothing is kept, and a later call tries again.
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string made;
    for (unsigned char byte : bytes) {
        made += hex[byte >> 4];
        made += hex[byte & 15];
    }
    keychain.setString(kService, kAccount, made);
    return made;
}
