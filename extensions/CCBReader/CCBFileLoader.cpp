#include "CCBReader/CCBFileLoader.h"

#include <cstring>

#include "CCBReader/CCBFile.h"

namespace engine {
namespace extension {

CCNode* CCBFileLoader::createCCNode(CCNode*, CCBReader*) { return CCBFile::create(); }

void CCBFileLoader::onHandlePropTypeCCBFile(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                            CCNode* pCCBFileNode, CCBReader* pCCBReader) {
    if (strcmp(pPropertyName, "ccbFile") == 0) {
        static_cast<CCBFile*>(pNode)->setCCBFileNode(pCCBFileNode);
    } else {
        CCNodeLoader::onHandlePropTypeCCBFile(pNode, pParent, pPropertyName, pCCBFileNode, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
