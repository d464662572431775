#pragma once

#include <string>

namespace devserver {

class PlatformService;

// The platform's accounts kept in the state folder between runs of the server
// (platform_accounts.json), so that an account the SDK made or logged in with logs in again after a
// restart: each with its user id and phone, its password only as a salted digest. Read once the
// platform service is made, written when the server stops.
class PlatformAccountStore {
public:
    // Nothing kept yet is no error; false, with the reason, for a file that cannot be read.
    static bool load(PlatformService& platform, const std::string& directory, std::string& error);
    static bool save(const PlatformService& platform, const std::string& directory, std::string& error);
};

}  // namespace devserver
