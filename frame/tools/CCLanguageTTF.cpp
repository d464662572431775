#include "tools/CCLanguageTTF.h"

#include <cstring>

#include "CCBReader/CCBValue.h"
#include "utilities/CCLanguageTextProvider.h"

using namespace engine;
using namespace engine::extension;

CCLanguageTTF* CCLanguageTTF::create() {
    CCLanguageTTF* label = new CCLanguageTTF();
    if (!label->init()) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool CCLanguageTTF::onAssignCCBCustomProperty(CCObject* target, const char* name, CCBValue* value) {
    if (target != this || std::strcmp(name, "TextId") != 0) {
        return false;
    }
    std::string text;
    if (CCLanguageTextProvider::sharedProvider()->getText(value->getIntValue(), text)) {
        setString(text.c_str());
    }
    return true;
}
