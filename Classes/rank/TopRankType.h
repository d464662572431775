#pragma once

// The kinds of the general ranking; the value is also the tab's tag and, minus one, the index of
// the kind's table.
enum TopRankType {
    kccTopRankType_arean = 1,
    kccTopRankType_level = 2,
    kccTopRankType_love = 3,
    kccTopRankType_famous_general = 4,
    kccTopRankType_sept = 5,
};
