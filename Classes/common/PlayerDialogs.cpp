#include "PlayerDialogs.h"

#include <map>
#include <utility>

namespace {

std::map<PlayerDialogs::Kind, std::function<void(uint32_t)>>& openers() {
    static std::map<PlayerDialogs::Kind, std::function<void(uint32_t)>> kept;
    return kept;
}

}  // namespace

namespace PlayerDialogs {

void setOpener(Kind kind, std::function<void(uint32_t roleId)> opener) { openers()[kind] = std::move(opener); }

bool hasOpener(Kind kind) {
    auto found = openers().find(kind);
    return found != openers().end() && found->second;
}

bool open(Kind kind, uint32_t roleId) {
    if (!hasOpener(kind)) return false;
    openers()[kind](roleId);
    return true;
}

}  // namespace PlayerDialogs
