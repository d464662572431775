#include "devserver/WorldStateStore.h"

#include "devserver/World.h"

#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <json/reader.h>
#include <json/writer.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace devserver {

namespace {

const int kDigestRounds = 100000;
const size_t kSaltBytes = 16;
const size_t kDigestBytes = 32;

std::string hex(const unsigned char* bytes, size_t length) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return text;
}

std::string pbkdf2(const std::string& password, const std::string& salt) {
    unsigned char out[kDigestBytes];
    PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), reinterpret_cast<const unsigned char*>(salt.data()),
                      int(salt.size()), kDigestRounds, EVP_sha256(), int(sizeof out), out);
    return hex(out, sizeof out);
}

// An account's uuid names its folder only when it stays inside the state's folder.
bool isFolderName(const std::string& uuid) {
    return !uuid.empty() && uuid[0] != '.' && uuid.find('/') == std::string::npos;
}

bool makeFolder(const std::string& path) { return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST; }

Json::Value accountRecord(const WorldAccount& account) {
    Json::Value record;
    record["uuid"] = account.uuid;
    record["email"] = account.email;
    if (account.madeHere)
        record["password_digest"] =
            account.passwordDigest.empty() ? WorldStateStore::digest(account.password) : account.passwordDigest;
    for (uint32_t id : account.roleIds) record["role_ids"].append(id);
    record["role_id"] = account.roleId;
    record["state"] = account.stateFolder;
    return record;
}

}  // namespace

bool WorldStateStore::readText(const std::string& path, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return true;
}

bool WorldStateStore::writeText(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) return false;
    }
    chmod(temporary.c_str(), 0600);
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

void WorldStateStore::restoreAccount(World& world, const Json::Value& record) {
    const std::string uuid = record["uuid"].asString();
    WorldAccount* known = world.findAccount(uuid);
    WorldAccount restored;
    WorldAccount& account = known ? *known : restored;
    // A world started for a new player keeps its accounts without roles.
    if (!known || !world.switches().newPlayer) {
        account.roleIds.clear();
        for (const Json::Value& id : record["role_ids"]) account.roleIds.push_back(id.asUInt());
        account.roleId = record["role_id"].asUInt();
    }
    if (known) return;
    account.uuid = uuid;
    account.email = record["email"].asString();
    account.passwordDigest = record["password_digest"].asString();
    account.stateFolder = record["state"].asString();
    account.madeHere = true;
    world.m_accounts.push_back(account);
}

std::string WorldStateStore::digest(const std::string& password) {
    unsigned char salt[kSaltBytes];
    RAND_bytes(salt, int(sizeof salt));
    const std::string saltText = hex(salt, sizeof salt);
    return saltText + "$" + pbkdf2(password, saltText);
}

bool WorldStateStore::matches(const std::string& digest, const std::string& password) {
    const size_t dollar = digest.find('$');
    if (dollar == std::string::npos) return false;
    const std::string expected = digest.substr(dollar + 1);
    const std::string actual = pbkdf2(password, digest.substr(0, dollar));
    return expected.size() == actual.size() && CRYPTO_memcmp(expected.data(), actual.data(), actual.size()) == 0;
}

bool WorldStateStore::load(World& world, const std::string& directory, std::string& error) {
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    std::string text;
    if (!readText(directory + "/accounts.json", text)) return true;
    Json::Value accounts;
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    if (!reader->parse(text.data(), text.data() + text.size(), &accounts, nullptr) || !accounts.isArray()) {
        error = directory + "/accounts.json: not a JSON array";
        return false;
    }
    for (const Json::Value& record : accounts) restoreAccount(world, record);
    for (const Json::Value& record : accounts) {
        const std::string uuid = record["uuid"].asString();
        if (!isFolderName(uuid)) continue;
        const std::string folder = directory + "/" + uuid;
        DIR* entries = opendir(folder.c_str());
        if (!entries) continue;
        while (const dirent* entry = readdir(entries)) {
            const std::string name = entry->d_name;
            if (name.size() <= 6 || name.compare(name.size() - 6, 6, ".txtpb") != 0) continue;
            if (!world.loadMessage(folder + "/" + name, world.m_states[uuid], error)) {
                closedir(entries);
                return false;
            }
        }
        closedir(entries);
    }
    return true;
}

bool WorldStateStore::save(World& world, const std::string& directory, std::string& error) {
    std::lock_guard<std::recursive_mutex> lock(world.mutex());
    if (!makeFolder(directory)) {
        error = "cannot make " + directory;
        return false;
    }
    Json::Value accounts(Json::arrayValue);
    for (const WorldAccount& account : world.m_accounts) accounts.append(accountRecord(account));
    for (const auto& [uuid, messages] : world.m_states) {
        const std::string folder = directory + "/" + uuid;
        if (!isFolderName(uuid) || !makeFolder(folder)) continue;
        for (const auto& [name, message] : messages) {
            std::string text;
            google::protobuf::TextFormat::PrintToString(*message, &text);
            if (!writeText(folder + "/" + name + ".txtpb", text)) {
                error = "cannot write " + folder + "/" + name + ".txtpb";
                return false;
            }
        }
    }
    if (!writeText(directory + "/accounts.json", Json::writeString(Json::StreamWriterBuilder(), accounts) + "\n")) {
        error = "cannot write " + directory + "/accounts.json";
        return false;
    }
    return true;
}

}  // namespace devserver
