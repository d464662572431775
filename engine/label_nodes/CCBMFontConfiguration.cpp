#include "label_nodes/CCBMFontConfiguration.h"

#include <cstdio>
#include <cstring>

#include <uthash.h>

#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"
#include "platform/CCFileUtils.h"

namespace engine {

struct tCCFontDefHashElement {
    unsigned int key;
    ccBMFontDef fontDef;
    UT_hash_handle hh;
};

struct tCCKerningHashElement {
    unsigned int key;
    int amount;
    UT_hash_handle hh;
};

namespace {

CCDictionary* s_configurations = nullptr;

// The text of "key=value" up to the next space, scanned with the pattern; a missing key leaves
// the target untouched.
template <class... Targets>
void scanValue(const std::string& line, const char* key, const char* pattern, Targets*... targets) {
    const std::string::size_type start = line.find(key);
    if (start == std::string::npos) {
        return;
    }
    const std::string::size_type end = line.find(' ', start);
    const std::string value = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::sscanf(value.c_str(), pattern, targets...);
}

unsigned int kerningKey(unsigned int first, unsigned int second) { return (first << 16) | second; }

}  // namespace

CCBMFontConfiguration* FNTConfigLoadFile(const char* fntFile) {
    if (!s_configurations) {
        s_configurations = new CCDictionary();
    }
    CCBMFontConfiguration* configuration = static_cast<CCBMFontConfiguration*>(s_configurations->objectForKey(fntFile));
    if (!configuration) {
        configuration = CCBMFontConfiguration::create(fntFile);
        if (configuration) {
            s_configurations->setObject(configuration, fntFile);
        }
    }
    return configuration;
}

void FNTConfigRemoveCache() {
    if (s_configurations) {
        s_configurations->removeAllObjects();
        CC_SAFE_RELEASE_NULL(s_configurations);
    }
}

CCBMFontConfiguration::CCBMFontConfiguration()
    : m_pFontDefDictionary(nullptr),
      m_nCommonHeight(0),
      m_tPadding{0, 0, 0, 0},
      m_pKerningDictionary(nullptr),
      m_pCharacterSet(nullptr) {}

CCBMFontConfiguration::~CCBMFontConfiguration() {
    purgeFontDefDictionary();
    purgeKerningDictionary();
    m_sAtlasName.clear();
    delete m_pCharacterSet;
}

CCBMFontConfiguration* CCBMFontConfiguration::create(const char* fntFile) {
    CCBMFontConfiguration* configuration = new CCBMFontConfiguration();
    if (configuration->initWithFNTfile(fntFile)) {
        configuration->autorelease();
        return configuration;
    }
    delete configuration;
    return nullptr;
}

bool CCBMFontConfiguration::initWithFNTfile(const char* fntFile) {
    m_pKerningDictionary = nullptr;
    m_pFontDefDictionary = nullptr;
    m_pCharacterSet = parseConfigFile(fntFile);
    return m_pCharacterSet != nullptr;
}

const ccBMFontDef* CCBMFontConfiguration::fontDefForChar(unsigned int charID) const {
    tCCFontDefHashElement* element = nullptr;
    HASH_FIND_INT(m_pFontDefDictionary, &charID, element);
    return element ? &element->fontDef : nullptr;
}

int CCBMFontConfiguration::kerningAmountForPair(unsigned int first, unsigned int second) const {
    if (!m_pKerningDictionary) {
        return 0;
    }
    const unsigned int key = kerningKey(first, second);
    tCCKerningHashElement* element = nullptr;
    HASH_FIND_INT(m_pKerningDictionary, &key, element);
    return element ? element->amount : 0;
}

std::set<unsigned int>* CCBMFontConfiguration::parseConfigFile(const char* controlFile) {
    const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(controlFile);
    CCString* contents = CCString::createWithContentsOfFile(fullPath.c_str());
    if (!contents) {
        return nullptr;
    }
    std::set<unsigned int>* characterSet = new std::set<unsigned int>();
    const std::string text = contents->getCString();
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        start = end + 1;

        if (line.compare(0, 9, "info face") == 0) {
            parseInfoArguments(line);
        } else if (line.compare(0, 17, "common lineHeight") == 0) {
            parseCommonArguments(line);
        } else if (line.compare(0, 7, "page id") == 0) {
            parseImageFileName(line, fullPath.c_str());
        } else if (line.compare(0, 7, "chars c") == 0) {
            // The glyph count: not needed.
        } else if (line.compare(0, 4, "char") == 0) {
            tCCFontDefHashElement* element = new tCCFontDefHashElement();
            parseCharacterDefinition(line, &element->fontDef);
            element->key = element->fontDef.charID;
            HASH_ADD_INT(m_pFontDefDictionary, key, element);
            characterSet->insert(element->fontDef.charID);
        } else if (line.compare(0, 13, "kerning first") == 0) {
            parseKerningEntry(line);
        }
    }
    return characterSet;
}

void CCBMFontConfiguration::parseInfoArguments(const std::string& line) {
    scanValue(line, "padding=", "padding=%d,%d,%d,%d", &m_tPadding.top, &m_tPadding.right, &m_tPadding.bottom,
              &m_tPadding.left);
}

void CCBMFontConfiguration::parseCommonArguments(const std::string& line) {
    scanValue(line, "lineHeight=", "lineHeight=%d", &m_nCommonHeight);
}

void CCBMFontConfiguration::parseImageFileName(const std::string& line, const char* fntFile) {
    const std::string::size_type open = line.find('"');
    if (open == std::string::npos) {
        return;
    }
    const std::string::size_type close = line.find('"', open + 1);
    const std::string fileName =
        line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    m_sAtlasName = CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(fileName.c_str(), fntFile);
}

void CCBMFontConfiguration::parseCharacterDefinition(const std::string& line, ccBMFontDef* characterDefinition) {
    *characterDefinition = ccBMFontDef{0, CCRect(0, 0, 0, 0), 0, 0, 0};
    scanValue(line, "id=", "id=%u", &characterDefinition->charID);
    scanValue(line, "x=", "x=%f", &characterDefinition->rect.origin.x);
    scanValue(line, "y=", "y=%f", &characterDefinition->rect.origin.y);
    scanValue(line, "width=", "width=%f", &characterDefinition->rect.size.width);
    scanValue(line, "height=", "height=%f", &characterDefinition->rect.size.height);
    scanValue(line, "xoffset=", "xoffset=%hd", &characterDefinition->xOffset);
    scanValue(line, "yoffset=", "yoffset=%hd", &characterDefinition->yOffset);
    scanValue(line, "xadvance=", "xadvance=%hd", &characterDefinition->xAdvance);
}

void CCBMFontConfiguration::parseKerningEntry(const std::string& line) {
    int first = 0;
    int second = 0;
    int amount = 0;
    scanValue(line, "first=", "first=%d", &first);
    scanValue(line, "second=", "second=%d", &second);
    scanValue(line, "amount=", "amount=%d", &amount);

    tCCKerningHashElement* element = new tCCKerningHashElement();
    element->key = kerningKey(static_cast<unsigned int>(first), static_cast<unsigned int>(second));
    element->amount = amount;
    HASH_ADD_INT(m_pKerningDictionary, key, element);
}

void CCBMFontConfiguration::purgeKerningDictionary() {
    tCCKerningHashElement* element = nullptr;
    tCCKerningHashElement* next = nullptr;
    HASH_ITER(hh, m_pKerningDictionary, element, next) {
        HASH_DEL(m_pKerningDictionary, element);
        delete element;
    }
}

void CCBMFontConfiguration::purgeFontDefDictionary() {
    tCCFontDefHashElement* element = nullptr;
    tCCFontDefHashElement* next = nullptr;
    HASH_ITER(hh, m_pFontDefDictionary, element, next) {
        HASH_DEL(m_pFontDefDictionary, element);
        delete element;
    }
}

}  // namespace engine
