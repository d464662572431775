#include "RankedLineup.h"

#include <utility>

namespace {

std::function<void(uint32_t)>& opener() {
    static std::function<void(uint32_t)> kept;
    return kept;
}

}  // namespace

namespace RankedLineup {

void setOpener(std::function<void(uint32_t roleId)> open) { opener() = std::move(open); }

bool open(uint32_t roleId) {
    if (!opener()) return false;
    opener()(roleId);
    return true;
}

}  // namespace RankedLineup
