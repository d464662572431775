#include "IClanLineups.h"

namespace {
IClanLineups* g_lineups = nullptr;
}

IClanLineups* IClanLineups::source() { return g_lineups; }

void IClanLineups::setSource(IClanLineups* lineups) { g_lineups = lineups; }
