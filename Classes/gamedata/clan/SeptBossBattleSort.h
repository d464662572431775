#pragma once

#include "BossBattleSort.h"

// One member's line of a clan boss damage ranking.
using SeptBossBattleSort = BossBattleSort;
