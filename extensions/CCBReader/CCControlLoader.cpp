#include "CCBReader/CCControlLoader.h"

#include <cstring>

#include "GUI/CCControlExtension/CCControl.h"

namespace engine {
namespace extension {

void CCControlLoader::onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                                            CCBReader* pCCBReader) {
    if (strcmp(pPropertyName, "enabled") == 0) {
        static_cast<CCControl*>(pNode)->setEnabled(pCheck);
    } else if (strcmp(pPropertyName, "selected") == 0) {
        static_cast<CCControl*>(pNode)->setSelected(pCheck);
    } else {
        CCNodeLoader::onHandlePropTypeCheck(pNode, pParent, pPropertyName, pCheck, pCCBReader);
    }
}

void CCControlLoader::onHandlePropTypeBlockCCControl(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                     BlockCCControlData* pBlockCCControlData, CCBReader* pCCBReader) {
    if (strcmp(pPropertyName, "ccControl") == 0) {
        static_cast<CCControl*>(pNode)->addTargetWithActionForControlEvents(
            pBlockCCControlData->mTarget, pBlockCCControlData->mSELCCControlHandler,
            static_cast<CCControlEvent>(pBlockCCControlData->mControlEvents));
    } else {
        CCNodeLoader::onHandlePropTypeBlockCCControl(pNode, pParent, pPropertyName, pBlockCCControlData, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
