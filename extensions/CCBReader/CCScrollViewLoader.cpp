#include "CCBReader/CCScrollViewLoader.h"

#include <cstring>

#include "GUI/CCScrollView/CCScrollView.h"

namespace engine {
namespace extension {

namespace {

CCScrollView* view(CCNode* node) { return static_cast<CCScrollView*>(node); }

bool is(const char* name, const char* other) { return strcmp(name, other) == 0; }

}  // namespace

CCNode* CCScrollViewLoader::createCCNode(CCNode*, CCBReader*) { return CCScrollView::create(); }

void CCScrollViewLoader::onHandlePropTypeSize(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCSize pSize,
                                              CCBReader* pCCBReader) {
    if (is(pPropertyName, "contentSize")) {
        view(pNode)->setViewSize(pSize);
    } else {
        CCNodeLoader::onHandlePropTypeSize(pNode, pParent, pPropertyName, pSize, pCCBReader);
    }
}

void CCScrollViewLoader::onHandlePropTypeCCBFile(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                 CCNode* pCCBFileNode, CCBReader* pCCBReader) {
    if (!is(pPropertyName, "container")) {
        CCNodeLoader::onHandlePropTypeCCBFile(pNode, pParent, pPropertyName, pCCBFileNode, pCCBReader);
    } else if (pCCBFileNode) {  // a container document that failed to load leaves the view's own container
        view(pNode)->setContainer(pCCBFileNode);
        view(pNode)->updateInset();
    }
}

void CCScrollViewLoader::onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName, bool pCheck,
                                               CCBReader* pCCBReader) {
    if (is(pPropertyName, "clipsToBounds")) {
        view(pNode)->setClippingToBounds(pCheck);
    } else if (is(pPropertyName, "bounces")) {
        view(pNode)->setBounceable(pCheck);
    } else {
        CCNodeLoader::onHandlePropTypeCheck(pNode, pParent, pPropertyName, pCheck, pCCBReader);
    }
}

void CCScrollViewLoader::onHandlePropTypeFloat(CCNode* pNode, CCNode* pParent, const char* pPropertyName, float pFloat,
                                               CCBReader* pCCBReader) {
    if (is(pPropertyName, "scale")) {
        pNode->setScale(pFloat);
    } else {
        CCNodeLoader::onHandlePropTypeFloat(pNode, pParent, pPropertyName, pFloat, pCCBReader);
    }
}

void CCScrollViewLoader::onHandlePropTypeIntegerLabeled(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                        int pIntegerLabeled, CCBReader* pCCBReader) {
    if (is(pPropertyName, "direction")) {
        if (isLabelledValue(pPropertyName, pIntegerLabeled, kCCScrollViewDirectionNone, kCCScrollViewDirectionBoth,
                            pCCBReader)) {
            view(pNode)->setDirection(static_cast<CCScrollViewDirection>(pIntegerLabeled));
        }
    } else {
        CCNodeLoader::onHandlePropTypeIntegerLabeled(pNode, pParent, pPropertyName, pIntegerLabeled, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
