#ifndef EXTENSIONS_CCBREADER_CCPARTICLESYSTEMQUADLOADER_H
#define EXTENSIONS_CCBREADER_CCPARTICLESYSTEMQUADLOADER_H

#include "CCBReader/CCNodeLoader.h"

namespace engine {
namespace extension {

// Makes CCParticleSystemQuad nodes: emitter mode and every emitter quantity with its variance.
class CCParticleSystemQuadLoader : public CCNodeLoader {
public:
    CCB_LOADER_FACTORY(CCParticleSystemQuadLoader)

protected:
    CCNode* createCCNode(CCNode* pParent, CCBReader* pCCBReader) override;
    void onHandlePropTypeIntegerLabeled(CCNode* pNode, CCNode* pParent, const char* pPropertyName, int pIntegerLabeled,
                                        CCBReader* pCCBReader) override;
    void onHandlePropTypePoint(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCPoint pPoint,
                               CCBReader* pCCBReader) override;
    void onHandlePropTypeFloat(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float pFloat,
                               CCBReader* pCCBReader) override;
    void onHandlePropTypeInteger(CCNode* pNode, CCNode* pParent, const char* pPropertyName, int pInteger,
                                 CCBReader* pCCBReader) override;
    void onHandlePropTypeFloatVar(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float* pFloatVar,
                                  CCBReader* pCCBReader) override;
    void onHandlePropTypeColor4FVar(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccColor4F* pCCColor4FVar,
                                    CCBReader* pCCBReader) override;
    void onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName, ccBlendFunc pCCBlendFunc,
                                   CCBReader* pCCBReader) override;
    void onHandlePropTypeTexture(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCTexture2D* pCCTexture2D,
                                 CCBReader* pCCBReader) override;
};

}  // namespace extension
}  // namespace engine

#endif
