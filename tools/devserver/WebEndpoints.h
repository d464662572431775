#pragma once

#include <cstdint>
#include <string>

namespace devserver {

class HttpServer;
class World;

// The game's web endpoints (server list, start-up notice, version and resource checks, login
// token), the publisher account service and the update package, answered from the world. The web
// server is already listening, so its own URL can go into the answers.
bool addWebEndpoints(HttpServer& web, World& world, uint16_t gamePort, std::string& error);

}  // namespace devserver
