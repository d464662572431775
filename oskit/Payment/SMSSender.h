#pragma once

#include <functional>
#include <string>

// The phone's message composer: shows the text message ready to go to its number; sending hands
// it to the carrier's gateway at the configured address. done(true) once the carrier took it,
// done(false) when it was cancelled or could not be sent.
class SMSSender {
public:
    static void send(const std::string& to, const std::string& text, std::function<void(bool sent)> done);
    static void setGatewayURL(const std::string& url);
};
