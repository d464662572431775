#include "tools/CCLabelTTFLoaderExt.h"

#include "label_nodes/CCLabelTTF.h"

using namespace engine;
using namespace engine::extension;

const char* CCLabelTTFLoaderExt::getDefaultFontName() { return "Arial"; }

CCNode* CCLabelTTFLoaderExt::createCCNode(CCNode*, CCBReader*) { return CCLabelTTF::create(); }
