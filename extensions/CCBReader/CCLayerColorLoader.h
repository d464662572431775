#ifndef EXTENSIONS_CCBREADER_CCLAYERCOLORLOADER_H
#define EXTENSIONS_CCBREADER_CCLAYERCOLORLOADER_H

#include "CCBReader/CCLayerLoader.h"

namespace engine {
namespace extension {

// Makes CCLayerColor nodes: colour, opacity and blending.
class CCLayerColorLoader : public CCLayerLoader {
public:
    CCB_LOADER_FACTORY(CCLayerColorLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccColor3B pCCColor3B,
                                CCBReader* pCCBReader) override;
    void onHandlePropTypeByte(CCNode* pNode, CCNode* pParent, const char* pPropertyName, unsigned char pByte,
                              CCBReader* pCCBReader) override;
    void onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccBlendFunc pCCBlendFunc,
                                   CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
