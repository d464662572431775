#ifndef EXTENSIONS_CCBREADER_CCMENUITEMLOADER_H
#define EXTENSIONS_CCBREADER_CCMENUITEMLOADER_H

#include "CCBReader/CCNodeLoader.h"

namespace engine {
namespace extension {

// Base of the menu-item loaders: the handler block and the enabled switch.
class CCMenuItemLoader : public CCNodeLoader {
protected:
    void onHandlePropTypeBlock(CCNode* pNode, CCNode* pParent, const char* pPropertyName, BlockData* pBlockData,
                               CCBReader* pCCBReader) override;
    void onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                               CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
