#include "BuddyRoleInfo.h"

#include "out_base.pb.h"

BuddyRoleInfo* BuddyRoleInfo::create(const out_base::FriendRole& message) {
    BuddyRoleInfo* role = new BuddyRoleInfo();
    role->initWithMessage(message);
    role->autorelease();
    return role;
}

void BuddyRoleInfo::initWithMessage(const out_base::FriendRole& message) {
    id = int(message.id());
    level = int(message.level());
    name = message.name();
    for (const auto& slot : message.slot()) {
        slots.push_back(std::make_unique<BuddySlotInfo>());
        slots.back()->initWithMessage(slot);
    }
}
