#pragma once

#include <functional>

class CCAsynImageLoader;
class CCTableViewItem;

// What the general ranking needs of the arena, which sits beside it: the arena's ranking row, made
// from a row layout and given the page's image loader. The arena puts its maker in place; until
// then the ranking makes no arena row.
class RankArenaLinks {
public:
    using RowMaker = std::function<CCTableViewItem*(const char* layout, CCAsynImageLoader* loader)>;

    static void setRowMaker(RowMaker maker);
    static bool isLinked();

    // Null without a maker or when the row cannot be made.
    static CCTableViewItem* makeRow(const char* layout, CCAsynImageLoader* loader);
};
