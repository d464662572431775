#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace devserver {

class HttpServer;
class World;

// The game's web endpoints (server list, start-up notice, version and resource checks, login
// token), the publisher account service and the update package, answered from the world. The web
// server is already listening, so its own URL can go into the answers.
// A player of the publishing platform logs in with the platform's access token as the password:
// the login asks the platform whose token it is (its user id; empty for a token it never gave).
using PlatformTokenCheck = std::function<std::string(const std::string& accessToken)>;
bool addWebEndpoints(HttpServer& web, World& world, uint16_t gamePort, PlatformTokenCheck platformUser,
                     std::string& error);

// Where the web endpoints serve a picture of the notice pad (world.json's "notice_pictures"),
// below the web base.
std::string noticePicturePath(const std::string& name);

}  // namespace devserver
