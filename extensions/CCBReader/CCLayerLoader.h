#ifndef EXTENSIONS_CCBREADER_CCLAYERLOADER_H
#define EXTENSIONS_CCBREADER_CCLAYERLOADER_H

#include "CCBReader/CCNodeLoader.h"

namespace engine {
namespace extension {

// Makes CCLayer nodes and takes their input switches.
class CCLayerLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCLayerLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                               CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
