#pragma once

namespace out_base {
class Item;
}
class GameItemCfg;

// A stack of one consumable item.
class ItemInfo {
public:
    ItemInfo() = default;

    void initWithMessage(const out_base::Item& message);

    unsigned int id = 0;
    int stack_size = 0;
    int item_info_id = -1;
    GameItemCfg* cfg = nullptr;

private:
    // Looks the row of item_info_id up; an unknown id keeps the row held.
    void reloadCfg();
};
