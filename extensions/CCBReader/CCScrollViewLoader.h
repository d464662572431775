#ifndef EXTENSIONS_CCBREADER_CCSCROLLVIEWLOADER_H
#define EXTENSIONS_CCBREADER_CCSCROLLVIEWLOADER_H

#include "CCBReader/CCNodeLoader.h"

namespace engine {
namespace extension {

// Makes CCScrollView nodes: view size, container document, clipping, bouncing, scale and direction.
class CCScrollViewLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCScrollViewLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeSize(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCSize pSize,
                              CCBReader* pCCBReader) override;
    void onHandlePropTypeCCBFile(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCNode* pCCBFileNode,
                                 CCBReader* pCCBReader) override;
    void onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                               CCBReader* pCCBReader) override;
    void onHandlePropTypeFloat(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float pFloat,
                               CCBReader* pCCBReader) override;
    void onHandlePropTypeIntegerLabeled(CCNode* pNode, CCNode* pParent, const char* pPropertyName, int pIntegerLabeled,
                                        CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
