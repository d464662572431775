#pragma once

#include <string>

namespace Json {
class Value;
}

namespace devserver {

class World;

// The players' state kept in a folder between runs of the server, so that the next run goes on
// where this one ended: the accounts made while it ran and every account's roles (accounts.json;
// a made account's password only as a salted PBKDF2 digest), and each account's own messages as
// it played them (<uuid>/<S2C_Name>.txtpb, the world's own format). Read once the world is loaded,
// written when the server stops.
class WorldStateStore {
public:
    // Nothing kept yet is no error; false, with the reason, for a folder that cannot be read.
    static bool load(World& world, const std::string& directory, std::string& error);
    static bool save(World& world, const std::string& directory, std::string& error);
    // The salted digest of a password as accounts.json keeps it, and whether a password matches one.
    static std::string digest(const std::string& password);
    static bool matches(const std::string& digest, const std::string& password);
    // A file of the folder read whole (false when it is not there), and one written beside and
    // renamed over, readable by its owner only, so that a stop in the middle leaves the old file whole.
    static bool readText(const std::string& path, std::string& text);
    static bool writeText(const std::string& path, const std::string& text);

private:
    // An account of the folder: one of the world's gets its roles back (unless the world starts
    // for a new player), one made here comes back.
    static void restoreAccount(World& world, const Json::Value& record);
};

}  // namespace devserver
