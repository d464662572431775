// Provisions the publishing platform's keys of a run into the client's keychain: the SDK's
// application private key and the OAuth client secret, read from the file the development server
// wrote (--platform-keys), which is removed once read. The keys never go to the bundle or a plist.
#include "Foundation/NSPathUtilities.h"
#include "SDKDravoController.h"
#include "Security/SecKeychain.h"
#include "TulmSdkImp.h"

#include <json/reader.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

const char kUsage[] = "usage: platform_keys --home DIR --keys FILE\n";

bool readKeys(const std::string& path, std::string& privateKey, std::string& oauthSecret) {
    std::ifstream file(path);
    Json::Value keys;
    if (!file || !Json::Reader().parse(file, keys) || !keys.isObject()) return false;
    privateKey = keys["private_key"].asString();
    oauthSecret = keys["oauth_client_secret"].asString();
    return !privateKey.empty() && !oauthSecret.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::string home;
    std::string keysFile;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--home") == 0) home = argv[i + 1];
        if (std::strcmp(argv[i], "--keys") == 0) keysFile = argv[i + 1];
    }
    if (home.empty() || keysFile.empty() || argc != 5) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string privateKey;
    std::string oauthSecret;
    const bool read = readKeys(keysFile, privateKey, oauthSecret);
    std::remove(keysFile.c_str());
    if (!read) {
        std::fprintf(stderr, "platform_keys: %s holds no platform keys\n", keysFile.c_str());
        return 1;
    }
    NSSetHomeDirectory(home);
    SecKeychain keychain = SecKeychain::standard();
    if (!keychain.setString(TulmSdkImp::kKeychainService, TulmSdkImp::kPrivateKeyAccount, privateKey) ||
        !keychain.setString(SDKDravoController::kSecretService, SDKDravoController::kSecretAccount, oauthSecret)) {
        std::fprintf(stderr, "platform_keys: cannot write the keychain of %s\n", home.c_str());
        return 1;
    }
    return 0;
}
