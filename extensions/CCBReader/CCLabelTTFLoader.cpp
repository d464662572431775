#include "CCBReader/CCLabelTTFLoader.h"

#include <cstring>

#include "label_nodes/CCLabelTTF.h"

namespace engine {
namespace extension {

namespace {

CCLabelTTF* label(CCNode* node) { return static_cast<CCLabelTTF*>(node); }

bool is(const char* name, const char* other) { return strcmp(name, other) == 0; }

}  // namespace

CCNode* CCLabelTTFLoader::createCCNode(CCNode*, CCBReader*) { return CCLabelTTF::create(); }

void CCLabelTTFLoader::onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                              ccColor3B pCCColor3B, CCBReader* pCCBReader) {
    if (is(pPropertyName, "color")) {
        label(pNode)->setColor(pCCColor3B);
    } else {
        CCNodeLoader::onHandlePropTypeColor3(pNode, pParent, pPropertyName, pCCColor3B, pCCBReader);
    }
}

void CCLabelTTFLoader::onHandlePropTypeByte(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                            unsigned char pByte, CCBReader* pCCBReader) {
    if (is(pPropertyName, "opacity")) {
        label(pNode)->setOpacity(pByte);
    } else {
        CCNodeLoader::onHandlePropTypeByte(pNode, pParent, pPropertyName, pByte, pCCBReader);
    }
}

void CCLabelTTFLoader::onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                 ccBlendFunc pCCBlendFunc, CCBReader* pCCBReader) {
    if (is(pPropertyName, "blendFunc")) {
        label(pNode)->setBlendFunc(pCCBlendFunc);
    } else {
        CCNodeLoader::onHandlePropTypeBlendFunc(pNode, pParent, pPropertyName, pCCBlendFunc, pCCBReader);
    }
}

void CCLabelTTFLoader::onHandlePropTypeFontTTF(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                               const char* pFontTTF, CCBReader* pCCBReader) {
    if (is(pPropertyName, "fontName")) {
        label(pNode)->setFontName(pFontTTF);
    } else {
        CCNodeLoader::onHandlePropTypeFontTTF(pNode, pParent, pPropertyName, pFontTTF, pCCBReader);
    }
}

void CCLabelTTFLoader::onHandlePropTypeText(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                            const char* pText, CCBReader* pCCBReader) {
    if (is(pPropertyName, "string")) {
        label(pNode)->setString(pText);
    } else {
        CCNodeLoader::onHandlePropTypeText(pNode, pParent, pPropertyName, pText, pCCBReader);
    }
}

void CCLabelTTFLoader::onHandlePropTypeFloatScale(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                  float pFloatScale, CCBReader* pCCBReader) {
    if (is(pPropertyName, "fontSize")) {
        if (isDrawableFontSize(pFloatScale, pCCBReader)) {
            label(pNode)->setFontSize(pFloatScale);
        }
    } else {
        CCNodeLoader::onHandlePropTypeFloatScale(pNode, pParent, pPropertyName, pFloatScale, pCCBReader);
    }
}

void CCLabelTTFLoader::onHandlePropTypeIntegerLabeled(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                      int pIntegerLabeled, CCBReader* pCCBReader) {
    if (is(pPropertyName, "horizontalAlignment")) {
        if (isLabelledValue(pPropertyName, pIntegerLabeled, kCCTextAlignmentLeft, kCCTextAlignmentRight, pCCBReader)) {
            label(pNode)->setHorizontalAlignment(static_cast<CCTextAlignment>(pIntegerLabeled));
        }
    } else if (is(pPropertyName, "verticalAlignment")) {
        if (isLabelledValue(pPropertyName, pIntegerLabeled, kCCVerticalTextAlignmentTop, kCCVerticalTextAlignmentBottom,
                            pCCBReader)) {
            label(pNode)->setVerticalAlignment(static_cast<CCVerticalTextAlignment>(pIntegerLabeled));
        }
    } else {
        CCNodeLoader::onHandlePropTypeIntegerLabeled(pNode, pParent, pPropertyName, pIntegerLabeled, pCCBReader);
    }
}

void CCLabelTTFLoader::onHandlePropTypeSize(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCSize pSize,
                                            CCBReader* pCCBReader) {
    if (is(pPropertyName, "dimensions")) {
        label(pNode)->setDimensions(pSize);
    } else {
        CCNodeLoader::onHandlePropTypeSize(pNode, pParent, pPropertyName, pSize, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
