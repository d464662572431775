#include "CCBReader/CCScale9SpriteLoader.h"

#include <cstring>

#include "GUI/CCControlExtension/CCScale9Sprite.h"

namespace engine {
namespace extension {

namespace {

CCScale9Sprite* nineSlice(CCNode* node) { return static_cast<CCScale9Sprite*>(node); }

bool is(const char* name, const char* other) { return strcmp(name, other) == 0; }

}  // namespace

CCNode* CCScale9SpriteLoader::createCCNode(CCNode*, CCBReader*) { return CCScale9Sprite::create(); }

void CCScale9SpriteLoader::onHandlePropTypeSpriteFrame(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                       CCSpriteFrame* pCCSpriteFrame, CCBReader* pCCBReader) {
    if (!is(pPropertyName, "spriteFrame")) {
        CCNodeLoader::onHandlePropTypeSpriteFrame(pNode, pParent, pPropertyName, pCCSpriteFrame, pCCBReader);
    } else if (pCCSpriteFrame) {  // a frame that failed to load keeps the slices as they are
        nineSlice(pNode)->setSpriteFrame(pCCSpriteFrame);
    }
}

void CCScale9SpriteLoader::onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                  ccColor3B pCCColor3B, CCBReader* pCCBReader) {
    if (is(pPropertyName, "color")) {
        nineSlice(pNode)->setColor(pCCColor3B);
    } else {
        CCNodeLoader::onHandlePropTypeColor3(pNode, pParent, pPropertyName, pCCColor3B, pCCBReader);
    }
}

void CCScale9SpriteLoader::onHandlePropTypeByte(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                unsigned char pByte, CCBReader* pCCBReader) {
    if (is(pPropertyName, "opacity")) {
        nineSlice(pNode)->setOpacity(pByte);
    } else {
        CCNodeLoader::onHandlePropTypeByte(pNode, pParent, pPropertyName, pByte, pCCBReader);
    }
}

void CCScale9SpriteLoader::onHandlePropTypeBlendFunc(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                     ccBlendFunc pCCBlendFunc, CCBReader* pCCBReader) {
    if (!is(pPropertyName, "blendFunc")) {
        CCNodeLoader::onHandlePropTypeBlendFunc(pNode, pParent, pPropertyName, pCCBlendFunc, pCCBReader);
    }
}

void CCScale9SpriteLoader::onHandlePropTypeSize(CCNode* pNode, CCNode* pParent, const char* pPropertyName, CCSize pSize,
                                                CCBReader* pCCBReader) {
    if (is(pPropertyName, "preferedSize")) {
        nineSlice(pNode)->setPreferredSize(pSize);
    } else if (!is(pPropertyName, "contentSize")) {
        CCNodeLoader::onHandlePropTypeSize(pNode, pParent, pPropertyName, pSize, pCCBReader);
    }
}

void CCScale9SpriteLoader::onHandlePropTypeFloat(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                 float pFloat, CCBReader* pCCBReader) {
    if (is(pPropertyName, "insetLeft")) {
        nineSlice(pNode)->setInsetLeft(pFloat);
    } else if (is(pPropertyName, "insetTop")) {
        nineSlice(pNode)->setInsetTop(pFloat);
    } else if (is(pPropertyName, "insetRight")) {
        nineSlice(pNode)->setInsetRight(pFloat);
    } else if (is(pPropertyName, "insetBottom")) {
        nineSlice(pNode)->setInsetBottom(pFloat);
    } else {
        CCNodeLoader::onHandlePropTypeFloat(pNode, pParent, pPropertyName, pFloat, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
