#include "devserver/WebEndpoints.h"

#include "devserver/CaptionedPng.h"
#include "devserver/ResourcePackage.h"
#include "devserver/SolidPng.h"
#include "devserver/World.h"
#include "devserver/http_server.h"

#include "utilities/TextHelpers.h"

#include <json/writer.h>

#include <memory>

namespace devserver {

namespace {

using Query = HttpServer::Query;

const char kResourcePath[] = "/app_package/resource/";
const char kSharePicturesPath[] = "/images/share/";
const char kNoticePicturesPath[] = "/images/notice/";

std::string text(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    return Json::writeString(builder, value);
}

std::string parameter(const Query& query, const char* name) {
    auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

// Every endpoint answers through this, so the slow-replies switch holds for all of them.
class Endpoints : public std::enable_shared_from_this<Endpoints> {
public:
    Endpoints(HttpServer& web, World& world, uint16_t gamePort, PlatformTokenCheck platformUser)
        : m_web(web),
          m_world(world),
          m_gamePort(gamePort),
          m_platformUser(std::move(platformUser)),
          m_base(web.url("")) {}

    bool install(std::string& error) {
        json("/api/get_serverlist.php", [this](const Query&) { return serverList(); });
        json("/platform_data/versions/index.php", [this](const Query&) { return startupNotice(); });
        json("/3975/interface/checkgameversion", [this](const Query&) { return versionCheck(); });
        json("/interface/checkgameversion", [this](const Query&) { return versionCheck(); });
        json("/platform_data/check_update/index.php", [this](const Query&) { return resourceCheck(); });
        json("/web/login.php", [this](const Query& query) { return loginToken(query); });
        json("/platform/register", [this](const Query& query) { return registerAccount(query); });
        json("/platform/login", [this](const Query& query) { return accountLogin(query); });
        installSharePictures();
        installNoticePictures();
        return !m_world.switches().resourceUpdate || installPackage(error);
    }

private:
    using Answer = std::function<Json::Value(const Query&)>;

    void json(const std::string& path, Answer answer) {
        const int delay = m_world.switches().slowMs;
        // The handler keeps the endpoints alive as long as the web server keeps it.
        m_web.handle(path, [self = shared_from_this(), answer, delay](const Query& query) {
            HttpRoute route;
            route.body = text(answer(query));
            route.delayMs = delay;
            return route;
        });
    }

    void file(const std::string& path, const std::string& body, const std::string& type) {
        HttpRoute route;
        route.body = body;
        route.contentType = type;
        route.delayMs = m_world.switches().slowMs;
        m_web.route(path, route);
    }

    Json::Value serverList() const {
        Json::Value answer;
        answer["code"] = 0;
        answer["data"] = Json::arrayValue;
        for (const Json::Value& server : m_world.settings()["servers"]) {
            Json::Value record = server;
            record["ip"] = "127.0.0.1";
            record["url"] = "127.0.0.1";
            record["port"] = m_gamePort;
            record["login_url"] = m_base + "/web";
            answer["data"].append(record);
        }
        return answer;
    }

    Json::Value startupNotice() const {
        Json::Value answer;
        answer["code"] = 0;
        answer["data"] = m_world.settings()["startup_notice"];
        return answer;
    }

    Json::Value versionCheck() const {
        Json::Value answer;
        answer["result"] = m_world.switches().outdatedPackage;
        if (m_world.switches().outdatedPackage)
            answer["url"] = (m_world.switches().packageLinkBase.empty() ? m_base : m_world.switches().packageLinkBase) +
                            m_world.settings()["package"]["install_path"].asString();
        return answer;
    }

    Json::Value resourceCheck() const {
        Json::Value answer;
        answer["result"] = m_world.switches().resourceUpdate;
        const std::string& host = m_world.switches().resourceLinkHost;
        const std::string base = host.empty() ? m_base : "http://" + host + ":" + std::to_string(m_web.port());
        if (m_world.switches().resourceUpdate) answer["url"] = base + kResourcePath + "version/version-file.xml";
        return answer;
    }

    // The account's own password, or an access token that the platform gave to this user.
    Json::Value loginToken(const Query& query) const {
        Json::Value answer;
        const std::string uuid = parameter(query, "uuid");
        const std::string password = parameter(query, "password");
        std::string token = m_world.issueToken(uuid, password);
        if (token.empty() && !uuid.empty() && m_platformUser && m_platformUser(password) == uuid)
            token = m_world.issueTokenFor(uuid);
        answer["ret"] = token.empty() ? 1 : 0;
        if (!token.empty()) answer["token"] = token;
        return answer;
    }

    // The account service signs each request: the MD5 of its parameters in name order, joined
    // as name=value with "&", followed by the application key.
    bool signedRequest(const Query& query) const {
        std::string joined;
        for (const auto& entry : query) {
            if (entry.first == "verify") continue;
            if (!joined.empty()) joined += "&";
            joined += entry.first + "=" + entry.second;
        }
        joined += m_world.settings()["app_key"].asString();
        std::lock_guard<std::recursive_mutex> lock(m_world.mutex());  // the digest's buffer is shared
        return parameter(query, "verify") == md5HexDigest(joined.data(), unsigned(joined.size()));
    }

    static Json::Value failure(int status, const char* description) {
        Json::Value answer;
        answer["status"] = status;
        answer["desc"] = description;
        return answer;
    }

    static Json::Value accountData(const WorldAccount& account) {
        Json::Value data;
        data["uuid"] = account.uuid;
        data["email"] = account.email;
        data["password"] = account.password;
        return data;
    }

    Json::Value registerAccount(const Query& query) {
        if (!signedRequest(query)) return failure(3, "bad signature");
        WorldAccount account;
        account.uuid = parameter(query, "uuid");
        account.email = parameter(query, "email");
        account.password = parameter(query, "password");
        if (account.uuid.empty() || account.email.empty() || account.password.empty())
            return failure(1, "An e-mail address and a password are needed.");
        if (m_world.findAccount(account.uuid) || m_world.findAccountByEmail(account.email))
            return failure(2, "The account exists already.");
        Json::Value answer;
        answer["status"] = 0;
        answer["data"] = accountData(m_world.addAccount(account));
        return answer;
    }

    Json::Value accountLogin(const Query& query) {
        if (!signedRequest(query)) return failure(3, "bad signature");
        const std::string password = parameter(query, "password");
        WorldAccount* account = m_world.findAccount(parameter(query, "uuid"));
        if (!account) account = m_world.findAccountByEmail(parameter(query, "email"));
        if (!account || !World::hasPassword(*account, password)) return failure(1, "Wrong account or password.");
        Json::Value answer;
        answer["status"] = 0;
        answer["data"] = accountData(*account);
        // An account read from the kept state knows only its password's digest.
        answer["data"]["password"] = password;
        answer["data"]["token"] = m_world.issueToken(account->uuid, password);
        return answer;
    }

    // The share pictures: their list and each picture, one colour with its size.
    void installSharePictures() {
        Json::Value list;
        list["code"] = 0;
        list["img"] = Json::arrayValue;
        for (const Json::Value& picture : m_world.settings()["share_pictures"]) {
            const std::string path = std::string(kSharePicturesPath) + "files/" + picture["name"].asString();
            const uint32_t colour = uint32_t(std::stoul(picture["colour"].asString().substr(1), nullptr, 16));
            file(path, solidPng(picture["width"].asUInt(), picture["height"].asUInt(), colour), "image/png");
            list["img"].append(m_base + path);
        }
        json(std::string(kSharePicturesPath) + "getimages.php", [list](const Query&) { return list; });
    }

    // The notice pad's pictures: each a banner of its colour with its caption written across.
    void installNoticePictures() {
        for (const Json::Value& picture : m_world.settings()["notice_pictures"]) {
            const uint32_t colour = uint32_t(std::stoul(picture["colour"].asString().substr(1), nullptr, 16));
            const std::string png = captionedPng(picture["width"].asInt(), picture["height"].asInt(), colour,
                                                 picture["caption"].asString());
            file(noticePicturePath(picture["name"].asString()), png, "image/png");
        }
    }

    bool installPackage(std::string& error) {
        const Json::Value& update = m_world.settings()["update"];
        ResourcePackage package;
        if (!package.build(m_world.directory() + "/" + update["folder"].asString(), update["version"].asString(),
                           update["bundle_version"].asString(), m_base + kResourcePath, error))
            return false;
        file(std::string(kResourcePath) + "version/version-file.xml", package.manifest, "text/xml");
        file(kResourcePath + package.archiveName, package.archive, "application/zip");
        return true;
    }

    HttpServer& m_web;
    World& m_world;
    uint16_t m_gamePort;
    PlatformTokenCheck m_platformUser;
    std::string m_base;
};

}  // namespace

bool addWebEndpoints(HttpServer& web, World& world, uint16_t gamePort, PlatformTokenCheck platformUser,
                     std::string& error) {
    return std::make_shared<Endpoints>(web, world, gamePort, std::move(platformUser))->install(error);
}

std::string noticePicturePath(const std::string& name) { return kNoticePicturesPath + name; }

}  // namespace devserver
