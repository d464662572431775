#include "SeptServices.h"

namespace {
ISeptBattles* g_battles = nullptr;
}

ISeptBattles* SeptServices::battles() { return g_battles; }

void SeptServices::setBattles(ISeptBattles* battles) { g_battles = battles; }
