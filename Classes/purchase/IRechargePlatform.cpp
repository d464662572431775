#include "IRechargePlatform.h"

namespace {

IRechargePlatform* g_installed = nullptr;

}  // namespace

void IRechargePlatform::install(IRechargePlatform* platform) { g_installed = platform; }

IRechargePlatform* IRechargePlatform::installed() { return g_installed; }
