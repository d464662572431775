#pragma once

#include <cstdint>
#include <functional>

// The dialogs about another player that features below the friend screens open from their rows
// and dialogs (a ranked player's line-up, a message left for a player): the
// app sets the openers.
namespace PlayerDialogs {

enum class Kind { RankedLineup, LeaveMessage };

void setOpener(Kind kind, std::function<void(uint32_t roleId)> opener);
bool hasOpener(Kind kind);
// False when no opener is set for that kind.
bool open(Kind kind, uint32_t roleId);

}  // namespace PlayerDialogs
