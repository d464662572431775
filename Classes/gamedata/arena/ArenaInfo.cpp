#include "ArenaInfo.h"

#include "out_base.pb.h"

void ArenaInfo::initWithMessage(const out_base::Arena& message) {
    id = int(message.id());
    rank = int(message.rank());
    highest_rank = int(message.highest_rank());
    remaining_cooldown = int(message.remaining_cooldown());
    remaining_count = int(message.remaining_count());
    role_id = int(message.role_id());
}
