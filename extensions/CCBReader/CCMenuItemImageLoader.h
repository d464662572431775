#ifndef EXTENSIONS_CCBREADER_CCMENUITEMIMAGELOADER_H
#define EXTENSIONS_CCBREADER_CCMENUITEMIMAGELOADER_H

#include "CCBReader/CCMenuItemLoader.h"

namespace engine {
namespace extension {

// Makes CCMenuItemImage nodes: normal, selected and disabled frames.
class CCMenuItemImageLoader : public CCMenuItemLoader {
public:
    CCB_LOADER_FACTORY(CCMenuItemImageLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeSpriteFrame(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                     CCSpriteFrame* pCCSpriteFrame, CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
