#include "tools/CCEditBoxExtLoader.h"

#include <cstring>

#include "GUI/CCControlExtension/CCControl.h"
#include "cocoa/CCString.h"
#include "tools/CCEditBoxExt.h"

using namespace engine;
using namespace engine::extension;

CCNode* CCEditBoxExtLoader::createCCNode(CCNode*, CCBReader*) { return CCEditBoxExt::create(); }

void CCEditBoxExtLoader::onHandlePropTypeString(CCNode* node, CCNode* parent, const char* name, const char* value,
                                                CCBReader* reader) {
    CCControlButtonLoader::onHandlePropTypeString(node, parent, name, value, reader);
    CCEditBoxExt* box = dynamic_cast<CCEditBoxExt*>(node);
    if (box && std::strcmp(name, "title|1") == 0) {
        box->setPlaceHolderFromTitle(value);
        box->setTitleForState(CCString::create(""), CCControlStateNormal);
    }
}

void CCEditBoxExtLoader::applyFont(CCNode* node) {
    if (CCEditBox* box = dynamic_cast<CCEditBox*>(node)) {
        box->setPlaceholderFont(m_fontName.c_str(), static_cast<int>(m_fontSize));
        box->setFont(m_fontName.c_str(), static_cast<int>(m_fontSize));
    }
}

void CCEditBoxExtLoader::onHandlePropTypeFontTTF(CCNode* node, CCNode* parent, const char* name, const char* value,
                                                 CCBReader* reader) {
    CCControlButtonLoader::onHandlePropTypeFontTTF(node, parent, name, value, reader);
    if (std::strcmp(name, "titleTTF|1") == 0) {
        m_fontName = value;
        applyFont(node);
    }
}

void CCEditBoxExtLoader::onHandlePropTypeFloatScale(CCNode* node, CCNode* parent, const char* name, float value,
                                                    CCBReader* reader) {
    CCControlButtonLoader::onHandlePropTypeFloatScale(node, parent, name, value, reader);
    if (std::strcmp(name, "titleTTFSize|1") == 0) {
        m_fontSize = value;
        applyFont(node);
    }
}

void CCEditBoxExtLoader::onHandlePropTypeColor3(CCNode* node, CCNode* parent, const char* name, ccColor3B value,
                                                CCBReader* reader) {
    CCControlButtonLoader::onHandlePropTypeColor3(node, parent, name, value, reader);
    CCEditBox* box = dynamic_cast<CCEditBox*>(node);
    if (!box) {
        return;
    }
    if (std::strcmp(name, "titleColor|1") == 0) {
        box->setFontColor(value);
    } else if (std::strcmp(name, "titleColor|3") == 0) {
        box->setPlaceholderFontColor(value);
    }
}
