// Provisions the publishing platform's keys of a run into the client's keychain: the SDK's
// application private key, the OAuth client secret and the merchant's Alipay signing key, read
// from the file the development server wrote (--platform-keys), which is removed once read. The
// keys never go to the bundle or a plist. They are the items of the platform below the web base
// the client plays against, so that another run's keys on the same home leave them be.
#include "Foundation/NSPathUtilities.h"
#include "IOSPlatformDravo.h"
#include "SDKDravoController.h"
#include "Security/SecKeychain.h"
#include "TulmSdkImp.h"

#include <json/reader.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

const char kUsage[] = "usage: platform_keys --home DIR --keys FILE --web-base URL\n";

struct PlatformKeys {
    std::string privateKey;
    std::string oauthSecret;
    std::string alipayKey;
};

bool readKeys(const std::string& path, PlatformKeys& read) {
    std::ifstream file(path);
    Json::Value keys;
    if (!file || !Json::Reader().parse(file, keys) || !keys.isObject()) return false;
    read.privateKey = keys["private_key"].asString();
    read.oauthSecret = keys["oauth_client_secret"].asString();
    read.alipayKey = keys["alipay_private_key"].asString();
    return !read.privateKey.empty() && !read.oauthSecret.empty() && !read.alipayKey.empty();
}

bool provision(const PlatformKeys& keys, const std::string& webBase) {
    const std::string platform = IOSPlatformDravo::platformBaseUrl(webBase);
    const auto item = [&platform](const char* account) { return TulmSdkImp::keychainAccount(account, platform); };
    SecKeychain keychain = SecKeychain::standard();
    return keychain.setString(TulmSdkImp::kKeychainService, item(TulmSdkImp::kPrivateKeyAccount), keys.privateKey) &&
           keychain.setString(TulmSdkImp::kKeychainService, item(TulmSdkImp::kAlipayKeyAccount), keys.alipayKey) &&
           keychain.setString(SDKDravoController::kSecretService, item(SDKDravoController::kSecretAccount),
                              keys.oauthSecret);
}

}  // namespace

int main(int argc, char** argv) {
    std::string home;
    std::string keysFile;
    std::string webBase;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--home") == 0) home = argv[i + 1];
        if (std::strcmp(argv[i], "--keys") == 0) keysFile = argv[i + 1];
        if (std::strcmp(argv[i], "--web-base") == 0) webBase = argv[i + 1];
    }
    if (home.empty() || keysFile.empty() || webBase.empty() || argc != 7) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    PlatformKeys keys;
    const bool read = readKeys(keysFile, keys);
    std::remove(keysFile.c_str());
    if (!read) {
        std::fprintf(stderr, "platform_keys: %s holds no platform keys\n", keysFile.c_str());
        return 1;
    }
    NSSetHomeDirectory(home);
    if (!provision(keys, webBase)) {
        std::fprintf(stderr, "platform_keys: cannot write the keychain of %s\n", home.c_str());
        return 1;
    }
    return 0;
}
