#include "TipsLoaders.h"

#include "TipsNumLoader.h"
#include "tools/CCCustomLoaderRegistry.h"

void registerTipsLoaders() { CCCustomLoaderRegistry::sharedRegistry()->addLoader("TipsNum", TipsNumLoader::loader()); }
