#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class CCNode;
}

// What the task page needs of the battle pages, which sit above it: the drop of the last battle
// and the comparison of its two sides. The app puts both in place; until then there is no drop
// and the comparison does not open.
class TaskBattleLinks {
public:
    struct Drop {
        uint32_t cardId = 0;
        uint32_t cardType = 0;
        uint32_t itemId = 0;
    };

    static void setDropReader(std::function<Drop()> reader);
    static void setCompareOpener(std::function<void(engine::CCNode*)> opener);
    // Both are in place.
    static bool isLinked();

    static Drop lastBattleDrop();
    // Adds the comparison of the last battle to the node.
    static void openCompare(engine::CCNode* parent);
};
