#include "platform/ios/CCUserDefault.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <tinyxml2.h>

#include "Foundation/HomeFileRead.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSUserDefaults.h"

#include "platform/CCFileUtils.h"

namespace engine {

namespace {

// The old file's bound, the settings' own.
const uint64_t kMostLegacyFileBytes = 8 * 1024 * 1024;

// Stored integers past the int range hold at its ends.
int clampedInt(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

}  // namespace

CCUserDefault* CCUserDefault::m_spUserDefault = nullptr;
std::string CCUserDefault::m_sFilePath;
bool CCUserDefault::m_sbIsFilePathInitialized = false;

CCUserDefault* CCUserDefault::sharedUserDefault() {
    initXMLFilePath();
    if (!m_spUserDefault) m_spUserDefault = new CCUserDefault();
    return m_spUserDefault;
}

void CCUserDefault::purgeSharedUserDefault() {
    delete m_spUserDefault;
    m_spUserDefault = nullptr;
}

void CCUserDefault::initXMLFilePath() {
    if (m_sbIsFilePathInitialized) return;
    m_sFilePath =
        NSSearchPathForDirectoriesInDomains(NSCachesDirectory, NSUserDomainMask, true)[0] + "/" + "UserDefault.xml";
    m_sbIsFilePathInitialized = true;
}

const std::string& CCUserDefault::getXMLFilePath() {
    initXMLFilePath();
    return m_sFilePath;
}

bool CCUserDefault::isXMLFileExist() {
    FILE* file = std::fopen(getXMLFilePath().c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

tinyxml2::XMLElement* CCUserDefault::getXMLNodeForKey(const char* pKey, Document& doc) {
    if (!pKey || !isXMLFileExist()) return nullptr;
    doc.reset(new tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE));
    // The old file is as small as the settings are; one past their bound is damaged and stays unread.
    const std::optional<std::string> data =
        readHomeFile(m_sFilePath, kMostLegacyFileBytes, "its old values are not taken over");
    if (!data) {
        NSLog("can not read xml file");
        return nullptr;
    }
    doc->Parse(data->data(), data->size());
    tinyxml2::XMLElement* root = doc->RootElement();
    if (!root) {
        NSLog("read root node error");
        return nullptr;
    }
    if (!root->FirstChildElement()) {
        std::remove(m_sFilePath.c_str());
        return nullptr;
    }
    for (tinyxml2::XMLElement* node = root->FirstChildElement(); node; node = node->NextSiblingElement())
        if (std::strcmp(node->Name(), pKey) == 0) return node;
    return nullptr;
}

void CCUserDefault::deleteNode(Document& doc, tinyxml2::XMLElement* node) {
    if (!node) return;
    node->Parent()->DeleteChild(node);
    doc->SaveFile(m_sFilePath.c_str(), false);
    doc.reset();
}

void CCUserDefault::deleteNodeByKey(const char* pKey) {
    Document doc;
    deleteNode(doc, getXMLNodeForKey(pKey, doc));
}

bool CCUserDefault::takeLegacyValue(const char* pKey, Document& doc, tinyxml2::XMLElement*& node, std::string& text) {
    node = getXMLNodeForKey(pKey, doc);
    if (node && node->GetText()) {
        text = node->GetText();
        return true;
    }
    deleteNode(doc, node);
    return false;
}

bool CCUserDefault::getBoolForKey(const char* pKey) { return getBoolForKey(pKey, false); }

bool CCUserDefault::getBoolForKey(const char* pKey, bool defaultValue) {
    Document doc;
    tinyxml2::XMLElement* node = nullptr;
    std::string text;
    if (takeLegacyValue(pKey, doc, node, text)) {
        const bool value = text == "true";
        setBoolForKey(pKey, value);
        flush();
        deleteNode(doc, node);
        return value;
    }
    const NSPropertyList* stored = NSUserDefaults::standardUserDefaults().objectForKey(pKey);
    return stored ? stored->boolValue() : defaultValue;
}

int CCUserDefault::getIntegerForKey(const char* pKey) { return getIntegerForKey(pKey, 0); }

int CCUserDefault::getIntegerForKey(const char* pKey, int defaultValue) {
    Document doc;
    tinyxml2::XMLElement* node = nullptr;
    std::string text;
    if (takeLegacyValue(pKey, doc, node, text)) {
        const int value = clampedInt(std::strtoll(text.c_str(), nullptr, 10));
        setIntegerForKey(pKey, value);
        flush();
        deleteNode(doc, node);
        return value;
    }
    const NSPropertyList* stored = NSUserDefaults::standardUserDefaults().objectForKey(pKey);
    return stored ? clampedInt(stored->integerValue()) : defaultValue;
}

std::string CCUserDefault::getStringForKey(const char* pKey) { return getStringForKey(pKey, std::string()); }

std::string CCUserDefault::getStringForKey(const char* pKey, const std::string& defaultValue) {
    Document doc;
    tinyxml2::XMLElement* node = nullptr;
    std::string text;
    if (takeLegacyValue(pKey, doc, node, text)) {
        setStringForKey(pKey, text);
        flush();
        deleteNode(doc, node);
        return text;
    }
    const std::optional<std::string> stored = NSUserDefaults::standardUserDefaults().stringForKey(pKey);
    return stored ? *stored : defaultValue;
}

void CCUserDefault::setBoolForKey(const char* pKey, bool value) {
    deleteNodeByKey(pKey);
    NSUserDefaults::standardUserDefaults().setBool(value, pKey);
}

void CCUserDefault::setIntegerForKey(const char* pKey, int value) {
    deleteNodeByKey(pKey);
    NSUserDefaults::standardUserDefaults().setInteger(value, pKey);
}

void CCUserDefault::setStringForKey(const char* pKey, const std::string& value) {
    deleteNodeByKey(pKey);
    NSUserDefaults::standardUserDefaults().setObject(NSPropertyList::string(value), pKey);
}

void CCUserDefault::flush() { NSUserDefaults::standardUserDefaults().synchronize(); }

}  // namespace engine
