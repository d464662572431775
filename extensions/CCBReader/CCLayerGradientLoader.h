#ifndef EXTENSIONS_CCBREADER_CCLAYERGRADIENTLOADER_H
#define EXTENSIONS_CCBREADER_CCLAYERGRADIENTLOADER_H

#include "CCBReader/CCLayerLoader.h"

namespace engine {
namespace extension {

// Makes CCLayerGradient nodes: end colours and opacities, direction and blending.
class CCLayerGradientLoader : public CCLayerLoader {
public:
    CCB_LOADER_FACTORY(CCLayerGradientLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccColor3B pCCColor3B,
                                CCBReader* pCCBReader) override;
    void onHandlePropTypeByte(CCNode* pNode, CCNode* pParent, const char* pPropertyName, unsigned char pByte,
                              CCBReader* pCCBReader) override;
    void onHandlePropTypePoint(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCPoint pPoint,
                               CCBReader* pCCBReader) override;
    void onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccBlendFunc pCCBlendFunc,
                                   CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
