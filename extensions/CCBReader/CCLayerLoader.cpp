#include "CCBReader/CCLayerLoader.h"

#include <cstring>

#include "layers_scenes_transitions_nodes/CCLayer.h"

namespace engine {
namespace extension {

CCNode* CCLayerLoader::createCCNode(CCNode*, CCBReader*) { return CCLayer::create(); }

void CCLayerLoader::onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                                          CCBReader* pCCBReader) {
    if (strcmp(pPropertyName, "isTouchEnabled") == 0) {
        static_cast<CCLayer*>(pNode)->setTouchEnabled(pCheck);
    } else if (strcmp(pPropertyName, "isAccelerometerEnabled") == 0) {
        static_cast<CCLayer*>(pNode)->setAccelerometerEnabled(pCheck);
    } else if (strcmp(pPropertyName, "isMouseEnabled") != 0 && strcmp(pPropertyName, "isKeyboardEnabled") != 0) {
        CCNodeLoader::onHandlePropTypeCheck(pNode, pParent, pPropertyName, pCheck, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
