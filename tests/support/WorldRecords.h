#pragma once

// The demo world's own record of the playing account, read under the world's lock while the
// client plays: what the end-to-end tests compare the figures a player sees with.
#include "brel.pb.h"
#include "devserver/World.h"
#include "testsupport/DevServerFixture.h"

#include <cstdint>
#include <mutex>

namespace testsupport {

// A copy of the world's current message of that kind for the player that logged in last.
template <class Record>
Record worldRecord(DevServerFixture& world) {
    std::lock_guard<std::recursive_mutex> lock(world.world().mutex());
    return world.world().state<Record>();
}

inline out_base::Role worldRole(DevServerFixture& world) { return worldRecord<brel::S2C_GetRole>(world).role(); }

inline uint32_t goldOf(const out_base::Role& role) { return role.presented_gold() + role.purchased_gold(); }

}  // namespace testsupport
