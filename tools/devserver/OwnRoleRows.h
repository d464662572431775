#pragma once

#include <cstdint>
#include <string>

namespace google {
namespace protobuf {
class Message;
}
}  // namespace google

namespace out_base {
class Role;
}

namespace devserver {

// The rows of a message that stand for the player's own role (its line in a ranking, among a clan's
// members: a row with the role's id, a name and a level) take the role's name and level as they
// are now, whichever account plays. The shared messages name the player by the shared role's name
// (a clan's master, a ranking's top three): each of those texts reads the role's own name.
void showOwnRole(google::protobuf::Message& message, const out_base::Role& role, const std::string& sharedName);

// The rows of the shared role (a row with the shared id, a name and a level) and every role id
// that is the shared id (a tree's owner, an arena record's role) take the player's own role id.
void giveOwnRoleId(google::protobuf::Message& message, uint32_t sharedId, uint32_t ownId);

}  // namespace devserver
