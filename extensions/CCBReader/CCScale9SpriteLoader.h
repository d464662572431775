#ifndef EXTENSIONS_CCBREADER_CCSCALE9SPRITELOADER_H
#define EXTENSIONS_CCBREADER_CCSCALE9SPRITELOADER_H

#include "CCBReader/CCNodeLoader.h"

namespace engine {
namespace extension {

// Makes CCScale9Sprite nodes: frame, insets, preferred size, colour and opacity.
class CCScale9SpriteLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCScale9SpriteLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccColor3B pCCColor3B,
                                CCBReader* pCCBReader) override;
    void onHandlePropTypeByte(CCNode* pNode, CCNode* pParent, const char* pPropertyName, unsigned char pByte,
                              CCBReader* pCCBReader) override;
    void onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccBlendFunc pCCBlendFunc,
                                   CCBReader* pCCBReader) override;
    void onHandlePropTypeSpriteFrame(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                     CCSpriteFrame* pCCSpriteFrame, CCBReader* pCCBReader) override;
    void onHandlePropTypeSize(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCSize pSize,
                              CCBReader* pCCBReader) override;
    void onHandlePropTypeFloat(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float pFloat,
                               CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
