// The new-player guide: the server keeps how far the player got and the weak-guide rows done.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <string>

namespace devserver {

namespace {

// Stores the completed step on the role; a weak-guide row adds "id,group" to the done list.
void guide(World& world, const World::Message& message, World::Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Guide&>(message);
    out_base::Role* role = world.state<brel::S2C_GetRole>().mutable_role();
    if (request.guide_group_id() != 0) {
        std::string done = role->weak_guide_group();
        done += (done.empty() ? "" : "|") + std::to_string(request.guide_info_id()) + "," +
                std::to_string(request.guide_group_id());
        role->set_weak_guide_group(done);
    } else {
        role->set_guide_info_id(request.guide_info_id());
    }
    brel::S2C_Guide answer;
    answer.set_ret(brel::RET_OK);
    answer.set_guide_info_id(request.guide_info_id());
    if (role->has_weak_guide_group()) answer.set_weak_guide_group(role->weak_guide_group());
    world.reply(answer, replies);
}

}  // namespace

void addGuideRules(World& world) { world.addRule("C2S_Guide", guide); }

}  // namespace devserver
