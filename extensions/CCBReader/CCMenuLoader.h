#ifndef EXTENSIONS_CCBREADER_CCMENULOADER_H
#define EXTENSIONS_CCBREADER_CCMENULOADER_H

#include "CCBReader/CCLayerLoader.h"

namespace engine {
namespace extension {

// Makes CCMenu nodes; they take the layer properties.
class CCMenuLoader : public CCLayerLoader {
public:
    CCB_LOADER_FACTORY(CCMenuLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
