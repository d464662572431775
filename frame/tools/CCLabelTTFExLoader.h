#pragma once

#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCLabelTTFEx.h"

namespace engine {
namespace extension {

// Scene-file class "CCLabelTTFEx".
class CCLabelTTFExLoader : public ::CCLabelTTFLoaderExt {
public:
    CCB_LOADER_FACTORY(CCLabelTTFExLoader)

protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return CCLabelTTFEx::create(); }
};

}  // namespace extension
}  // namespace engine
