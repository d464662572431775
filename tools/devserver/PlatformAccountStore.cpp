#include "devserver/PlatformAccountStore.h"

#include "devserver/PlatformRules.h"
#include "devserver/WorldStateStore.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>
#include <sstream>

namespace devserver {

namespace {

const char* const kFileName = "/platform_accounts.json";

}  // namespace

bool PlatformAccountStore::load(PlatformService& platform, const std::string& directory, std::string& error) {
    std::string text;
    if (!WorldStateStore::readText(directory + kFileName, text)) return true;
    Json::Value records;
    std::istringstream in(text);
    std::string problems;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &records, &problems) || !records.isArray()) {
        error = directory + kFileName + ": not a JSON array";
        return false;
    }
    for (const Json::Value& record : records) {
        PlatformAccount account;
        account.username = record["username"].asString();
        account.keptDigest = record["password_digest"].asString();
        account.userId = record["user_id"].asString();
        account.phone = record["phone"].asString();
        if (!account.username.empty() && !account.keptDigest.empty()) platform.addAccount(account);
    }
    return true;
}

bool PlatformAccountStore::save(const PlatformService& platform, const std::string& directory, std::string& error) {
    Json::Value records(Json::arrayValue);
    for (const PlatformAccount& account : platform.accounts()) {
        Json::Value record;
        record["username"] = account.username;
        record["password_digest"] =
            account.passwordDigest.empty() ? account.keptDigest : WorldStateStore::digest(account.passwordDigest);
        record["user_id"] = account.userId;
        record["phone"] = account.phone;
        records.append(record);
    }
    if (WorldStateStore::writeText(directory + kFileName,
                                   Json::writeString(Json::StreamWriterBuilder(), records) + "\n"))
        return true;
    error = "cannot write " + directory + kFileName;
    return false;
}

}  // namespace devserver
