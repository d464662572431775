#pragma once

#include "tools/CCHtmlTTF.h"
#include "tools/CCLabelTTFLoaderExt.h"

namespace engine {
namespace extension {

// Scene-file class "CCHtmlTTF".
class CCHtmlTTFLoader : public ::CCLabelTTFLoaderExt {
public:
    CCB_LOADER_FACTORY(CCHtmlTTFLoader)

protected:
    CCNode* createCCNode(CCNode*, CCBReader*) override { return CCHtmlTTF::create(); }
};

}  // namespace extension
}  // namespace engine
