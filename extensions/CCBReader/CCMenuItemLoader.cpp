#include "CCBReader/CCMenuItemLoader.h"

#include <cstring>

#include "menu_nodes/CCMenuItem.h"

namespace engine {
namespace extension {

void CCMenuItemLoader::onHandlePropTypeBlock(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                             BlockData* pBlockData, CCBReader* pCCBReader) {
    if (strcmp(pPropertyName, "block") != 0) {
        CCNodeLoader::onHandlePropTypeBlock(pNode, pParent, pPropertyName, pBlockData, pCCBReader);
    } else if (pBlockData) {
        static_cast<CCMenuItem*>(pNode)->setTarget(pBlockData->mTarget, pBlockData->mSELMenuHandler);
    }
}

void CCMenuItemLoader::onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                                             CCBReader* pCCBReader) {
    if (strcmp(pPropertyName, "isEnabled") == 0) {
        static_cast<CCMenuItem*>(pNode)->setEnabled(pCheck);
    } else {
        CCNodeLoader::onHandlePropTypeCheck(pNode, pParent, pPropertyName, pCheck, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
