// Development server on 127.0.0.1: the game server and, with routes, the web endpoints.
//   devserver --key KEY [--port N] [--mode answer|silent|close|refuse]
//             [--reply COMMAND:REPLY_COMMAND:HEX_BODY]... [--route PATH=STATUS:BODY_FILE]...
// The frame key may also come from the environment as DEVSERVER_FRAME_KEY.
#include "devserver/GameServer.h"
#include "devserver/http_server.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) { g_stop = 1; }

bool parseMode(const std::string& text, devserver::GameServer::Mode* mode) {
    using Mode = devserver::GameServer::Mode;
    if (text == "answer")
        *mode = Mode::Answer;
    else if (text == "silent")
        *mode = Mode::Silent;
    else if (text == "close")
        *mode = Mode::CloseOnAccept;
    else if (text == "refuse")
        *mode = Mode::Refuse;
    else
        return false;
    return true;
}

bool parseHex(const std::string& hex, std::string* bytes) {
    if (hex.size() % 2) return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        char* end = nullptr;
        std::string pair = hex.substr(i, 2);
        long value = std::strtol(pair.c_str(), &end, 16);
        if (*end) return false;
        bytes->push_back(char(value));
    }
    return true;
}

bool parseReply(const std::string& text, uint32_t* command, devserver::Frame* reply) {
    size_t first = text.find(':');
    size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) return false;
    *command = uint32_t(std::strtoul(text.substr(0, first).c_str(), nullptr, 10));
    reply->command = uint32_t(std::strtoul(text.substr(first + 1, second - first - 1).c_str(), nullptr, 10));
    return parseHex(text.substr(second + 1), &reply->body);
}

bool parseRoute(const std::string& text, std::string* path, devserver::HttpRoute* route) {
    size_t equals = text.find('=');
    size_t colon = equals == std::string::npos ? equals : text.find(':', equals + 1);
    if (colon == std::string::npos) return false;
    *path = text.substr(0, equals);
    route->status = std::atoi(text.substr(equals + 1, colon - equals - 1).c_str());
    std::ifstream file(text.substr(colon + 1), std::ios::binary);
    if (!file) return false;
    std::ostringstream body;
    body << file.rdbuf();
    route->body = body.str();
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: devserver --key KEY [--port N] [--mode answer|silent|close|refuse] "
                 "[--reply COMMAND:REPLY_COMMAND:HEX_BODY]... [--route PATH=STATUS:BODY_FILE]...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const char* envKey = std::getenv("DEVSERVER_FRAME_KEY");
    std::string key = envKey ? envKey : "";
    uint16_t port = 0;
    devserver::GameServer::Mode mode = devserver::GameServer::Mode::Answer;
    std::multimap<uint32_t, devserver::Frame> replies;
    std::map<std::string, devserver::HttpRoute> routes;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i], value = argv[i + 1];
        uint32_t command = 0;
        devserver::Frame reply;
        std::string path;
        devserver::HttpRoute route;
        if (option == "--key")
            key = value;
        else if (option == "--port")
            port = uint16_t(std::atoi(value.c_str()));
        else if (option == "--mode" && parseMode(value, &mode))
            continue;
        else if (option == "--reply" && parseReply(value, &command, &reply))
            replies.emplace(command, reply);
        else if (option == "--route" && parseRoute(value, &path, &route))
            routes[path] = route;
        else
            return usage();
    }
    if (argc % 2 == 0 || key.size() < 16) return usage();

    devserver::GameServer server(key);
    for (auto& entry : replies) server.addReply(entry.first, entry.second);
    if (!server.start(mode, port)) {
        std::perror("devserver: cannot listen");
        return 1;
    }
    std::printf("devserver: game server on 127.0.0.1:%u\n", unsigned(server.port()));
    devserver::HttpServer web;
    for (auto& entry : routes) web.route(entry.first, entry.second);
    if (!routes.empty()) {
        if (!web.start()) {
            std::perror("devserver: cannot serve the web endpoints");
            return 1;
        }
        std::printf("devserver: web endpoints at %s\n", web.url("/").c_str());
    }
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!g_stop) pause();
    web.stop();
    server.stop();
    return 0;
}
