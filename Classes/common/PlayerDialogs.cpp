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

bool open(Kind kind, uint32_t roleId) {
    auto found = openers().find(kind);
    if (found == openers().end() || !found->second) return false;
    found->second(roleId);
    return true;
}

}  // namespace PlayerDialogs
