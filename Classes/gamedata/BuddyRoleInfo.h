#pragma once

#include <memory>
#include <string>
#include <vector>

#include "BuddySlotInfo.h"
#include "cocoa/CCObject.h"

namespace out_base {
class FriendRole;
}

// Another player's role and line-up, handed to the page that asked to see it.
class BuddyRoleInfo : public engine::CCObject {
public:
    // A new autoreleased record filled from the message.
    static BuddyRoleInfo* create(const out_base::FriendRole& message);

    void initWithMessage(const out_base::FriendRole& message);
    std::string getName() const { return name; }
    size_t getSlotCount() const { return slots.size(); }
    // Null past the end.
    BuddySlotInfo* getSlotAt(size_t index) const { return index < slots.size() ? slots[index].get() : nullptr; }

    int id = 0;
    int level = 0;
    std::string name;
    std::vector<std::unique_ptr<BuddySlotInfo>> slots;
};
