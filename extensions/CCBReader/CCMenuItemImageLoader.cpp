#include "CCBReader/CCMenuItemImageLoader.h"

#include <cstring>

#include "menu_nodes/CCMenuItemImage.h"

namespace engine {
namespace extension {

CCNode* CCMenuItemImageLoader::createCCNode(CCNode*, CCBReader*) { return CCMenuItemImage::create(); }

void CCMenuItemImageLoader::onHandlePropTypeSpriteFrame(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                        CCSpriteFrame* pCCSpriteFrame, CCBReader* pCCBReader) {
    CCMenuItemImage* item = static_cast<CCMenuItemImage*>(pNode);
    if (strcmp(pPropertyName, "normalSpriteFrame") == 0) {
        if (pCCSpriteFrame) item->setNormalSpriteFrame(pCCSpriteFrame);
    } else if (strcmp(pPropertyName, "selectedSpriteFrame") == 0) {
        if (pCCSpriteFrame) item->setSelectedSpriteFrame(pCCSpriteFrame);
    } else if (strcmp(pPropertyName, "disabledSpriteFrame") == 0) {
        if (pCCSpriteFrame) item->setDisabledSpriteFrame(pCCSpriteFrame);
    } else {
        CCMenuItemLoader::onHandlePropTypeSpriteFrame(pNode, pParent, pPropertyName, pCCSpriteFrame, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
