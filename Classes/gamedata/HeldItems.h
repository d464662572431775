#pragma once

#include <memory>
#include <vector>

class ItemInfo;

// The items the player holds as the store stands after a change, which the items' post carries
// (kItemsChanged): an observer counts the kinds it shows from it. Lives as long as the post's
// delivery.
class HeldItems {
public:
    explicit HeldItems(const std::vector<std::shared_ptr<ItemInfo>>& items) : m_items(items) {}

    // The stacks of that kind (its table id) added up, at most INT_MAX.
    int count(int itemInfoId) const;

private:
    const std::vector<std::shared_ptr<ItemInfo>>& m_items;
};
