#include "RankArenaLinks.h"

#include <utility>

namespace {

RankArenaLinks::RowMaker& rowMaker() {
    static RankArenaLinks::RowMaker maker;
    return maker;
}

}  // namespace

void RankArenaLinks::setRowMaker(RowMaker maker) { rowMaker() = std::move(maker); }

bool RankArenaLinks::isLinked() { return bool(rowMaker()); }

CCTableViewItem* RankArenaLinks::makeRow(const char* layout, CCAsynImageLoader* loader) {
    return rowMaker() ? rowMaker()(layout, loader) : nullptr;
}
