#include "HeldItems.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ItemInfo.h"

int HeldItems::count(int itemInfoId) const {
    int64_t total = 0;
    for (const auto& item : m_items)
        if (item->item_info_id == itemInfoId) total += item->stack_size;
    return int(std::min<int64_t>(total, INT_MAX));
}
