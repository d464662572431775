#ifndef EXTENSIONS_CCBREADER_CCCONTROLLOADER_H
#define EXTENSIONS_CCBREADER_CCCONTROLLOADER_H

#include "CCBReader/CCNodeLoader.h"

namespace engine {
namespace extension {

// Base of the control loaders: enabled and selected switches and the control handler block.
class CCControlLoader : public CCNodeLoader {
protected:
    void onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                               CCBReader* pCCBReader) override;
    void onHandlePropTypeBlockCCControl(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                        BlockCCControlData* pBlockCCControlData, CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
