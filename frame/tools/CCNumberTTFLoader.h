#pragma once

#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCNumberTTF.h"

namespace engine {
namespace extension {

// Scene-file class "CCNumberTTF".
class CCNumberTTFLoader : public ::CCLabelTTFLoaderExt {
public:
    CCB_LOADER_FACTORY(CCNumberTTFLoader)

protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return CCNumberTTF::create(); }
};

}  // namespace extension
}  // namespace engine
