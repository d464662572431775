#include "CCBReader/CCControlButtonLoader.h"

#include <cstring>
#include <string>

#include "GUI/CCControlExtension/CCControlButton.h"
#include "cocoa/CCString.h"

namespace engine {
namespace extension {

namespace {

CCControlButton* button(CCNode* node) { return static_cast<CCControlButton*>(node); }

bool is(const char* name, const char* other) { return strcmp(name, other) == 0; }

// The control state of "<base>|1", "|2" or "|3" (normal, highlighted, disabled); 0 for other names.
CCControlState stateOf(const char* name, const char* base) {
    size_t length = strlen(base);
    if (strncmp(name, base, length) != 0 || name[length] != '|' || name[length + 1] == '\0' ||
        name[length + 2] != '\0') {
        return 0;
    }
    switch (name[length + 1]) {
        case '1':
            return CCControlStateNormal;
        case '2':
            return CCControlStateHighlighted;
        case '3':
            return CCControlStateDisabled;
        default:
            return 0;
    }
}

}  // namespace

CCNode* CCControlButtonLoader::createCCNode(CCNode*, CCBReader*) { return CCControlButton::create(); }

void CCControlButtonLoader::onHandlePropTypeCheck(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                  bool pCheck, CCBReader* pCCBReader) {
    if (is(pPropertyName, "zoomOnTouchDown")) {
        button(pNode)->setZoomOnTouchDown(pCheck);
    } else {
        CCControlLoader::onHandlePropTypeCheck(pNode, pParent, pPropertyName, pCheck, pCCBReader);
    }
}

void CCControlButtonLoader::onHandlePropTypeString(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                   const char* pString, CCBReader* pCCBReader) {
    CCControlState state = stateOf(pPropertyName, "title");
    if (state) {
        button(pNode)->setTitleForState(CCString::create(pString), state);
    } else {
        CCControlLoader::onHandlePropTypeString(pNode, pParent, pPropertyName, pString, pCCBReader);
    }
}

void CCControlButtonLoader::onHandlePropTypeFontTTF(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                    const char* pFontTTF, CCBReader* pCCBReader) {
    CCControlState state = stateOf(pPropertyName, "titleTTF");
    if (state) {
        button(pNode)->setTitleTTFForState(pFontTTF, state);
    } else {
        CCControlLoader::onHandlePropTypeFontTTF(pNode, pParent, pPropertyName, pFontTTF, pCCBReader);
    }
}

void CCControlButtonLoader::onHandlePropTypeFloatScale(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                       float pFloatScale, CCBReader* pCCBReader) {
    CCControlState state = stateOf(pPropertyName, "titleTTFSize");
    if (state) {
        if (isDrawableFontSize(pFloatScale, pCCBReader)) {
            button(pNode)->setTitleTTFSizeForState(pFloatScale, state);
        }
    } else {
        CCControlLoader::onHandlePropTypeFloatScale(pNode, pParent, pPropertyName, pFloatScale, pCCBReader);
    }
}

void CCControlButtonLoader::onHandlePropTypePoint(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                  CCPoint pPoint, CCBReader* pCCBReader) {
    if (is(pPropertyName, "labelAnchorPoint")) {
        button(pNode)->setLabelAnchorPoint(pPoint);
    } else {
        CCControlLoader::onHandlePropTypePoint(pNode, pParent, pPropertyName, pPoint, pCCBReader);
    }
}

void CCControlButtonLoader::onHandlePropTypeSize(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                 CCSize pSize, CCBReader* pCCBReader) {
    if (is(pPropertyName, "preferedSize")) {
        button(pNode)->setPreferredSize(pSize);
    } else {
        CCControlLoader::onHandlePropTypeSize(pNode, pParent, pPropertyName, pSize, pCCBReader);
    }
}

void CCControlButtonLoader::onHandlePropTypeSpriteFrame(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                        CCSpriteFrame* pCCSpriteFrame, CCBReader* pCCBReader) {
    CCControlState state = stateOf(pPropertyName, "backgroundSpriteFrame");
    if (!state) {
        CCControlLoader::onHandlePropTypeSpriteFrame(pNode, pParent, pPropertyName, pCCSpriteFrame, pCCBReader);
    } else if (pCCSpriteFrame) {
        button(pNode)->setBackgroundSpriteFrameForState(pCCSpriteFrame, state);
    }
}

void CCControlButtonLoader::onHandlePropTypeColor3(CCNode* pNode, CCNode* pParent, const char* pPropertyName,
                                                   ccColor3B pCCColor3B, CCBReader* pCCBReader) {
    CCControlState state = stateOf(pPropertyName, "titleColor");
    if (state) {
        button(pNode)->setTitleColorForState(pCCColor3B, state);
    } else {
        CCControlLoader::onHandlePropTypeColor3(pNode, pParent, pPropertyName, pCCColor3B, pCCBReader);
    }
}

}  // namespace extension
}  // namespace engine
