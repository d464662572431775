#ifndef EXTENSIONS_CCBREADER_CCBFILELOADER_H
#define EXTENSIONS_CCBREADER_CCBFILELOADER_H

#include "CCBReader/CCNodeLoader.h"

namespace engine {
namespace extension {

// Makes the placeholders of nested documents.
class CCBFileLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCBFileLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeCCBFile(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCNode* pCCBFileNode,
                                 CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
