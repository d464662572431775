#ifndef EXTENSIONS_CCBREADER_CCLABELBMFONTLOADER_H
#define EXTENSIONS_CCBREADER_CCLABELBMFONTLOADER_H

#include "CCBReader/CCNodeLoader.h"

namespace engine {
namespace extension {

// Makes CCLabelBMFont nodes: font file, text, colour, opacity and blending.
class CCLabelBMFontLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCLabelBMFontLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccColor3B pCCColor3B,
                                CCBReader* pCCBReader) override;
    void onHandlePropTypeByte(CCNode* pNode, CCNode* pParent, const char* pPropertyName, unsigned char pByte,
                              CCBReader* pCCBReader) override;
    void onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccBlendFunc pCCBlendFunc,
                                   CCBReader* pCCBReader) override;
    void onHandlePropTypeFntFile(CCNode* pNode, CCNode* pParent, const char* pPropertyName, const char* pFntFile,
                                 CCBReader* pCCBReader) override;
    void onHandlePropTypeText(CCNode* pNode, CCNode* pParent, const char* pPropertyName, const char* pText,
                              CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
