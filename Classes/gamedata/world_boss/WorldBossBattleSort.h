#pragma once

#include "BossBattleSort.h"

// One player of a world boss damage ranking.
using WorldBossBattleSort = BossBattleSort;
