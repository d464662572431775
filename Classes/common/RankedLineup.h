#pragma once

#include <cstdint>
#include <functional>

// The line-up of a ranked player, opened from ranking rows of features that cannot link the
// friend screens: the app sets the opener.
namespace RankedLineup {

void setOpener(std::function<void(uint32_t roleId)> opener);
// False when no opener is set.
bool open(uint32_t roleId);

}  // namespace RankedLineup
