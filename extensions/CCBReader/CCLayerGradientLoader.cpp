#include "CCBReader/CCLayerGradientLoader.h"

#include <cstring>

#include "layers_scenes_transitions_nodes/CCLayerGradient.h"

namespace engine {
namespace extension {

CCNode* CCLayerGradientLoader::createCCNode(CCNode*, CCBReader*) { return CCLayerGradient::create(); }

void CCLayerGradientLoader::onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                   ccColor3B pCCColor3B, CCBReader* pCCBReader) {
    CCLayerGradient* layer = static_cast<CCLayerGradient*>(pNode);
    if (strcmp(pPropertyName, "startColor") == 0) {
        layer->setStartColor(pCCColor3B);
    } else if (strcmp(pPropertyName, "endColor") == 0) {
        layer->setEndColor(pCCColor3B);
    } else {
        CCLayerLoader::onHandlePropTypeColor3(pNode, pParent, pPropertyName, pCCColor3B, pCCBReader);
    }
}

void CCLayerGradientLoader::onHandlePropTypeByte(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                 unsigned char pByte, CCBReader* pCCBReader) {
    CCLayerGradient* layer = static_cast<CCLayerGradient*>(pNode);
    if (strcmp(pPropertyName, "startOpacity") == 0) {
        layer->setStartOpacity(pByte);
    } else if (strcmp(pPropertyName, "endOpacity") == 0) {
        layer->setEndOpacity(pByte);
    } else {
        CCLayerLoader::onHandlePropTypeByte(pNode, pParent, pPropertyName, pByte, pCCBReader);
    }
}

void CCLayerGradientLoader::onHandlePropTypePoint(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                  CCPoint pPoint, CCBReader* pCCBReader) {
    if (strcmp(pPropertyName, "vector") == 0) {
        static_cast<CCLayerGradient*>(pNode)->setVector(pPoint);
    } else {
        CCLayerLoader::onHandlePropTypePoint(pNode, pParent, pPropertyName, pPoint, pCCBReader);
    }
}

void CCLayerGradientLoader::onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                      ccBlendFunc pCCBlendFunc, CCBReader* pCCBReader) {
    if (strcmp(pPropertyName, "blendFunc") == 0) {
        static_cast<CCLayerGradient*>(pNode)->setBlendFunc(pCCBlendFunc);
    } else {
        CCLayerLoader::onHandlePropTypeBlendFunc(pNode, pParent, pPropertyName, pCCBlendFunc, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
