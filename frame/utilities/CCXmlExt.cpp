#include "CCXmlExt.h"

#include "XmlRowCursor.h"

#include "platform/CCFileUtils.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

IXmlFileDecipher* g_decipher = nullptr;

void stopUnless(bool condition, const char* function, const char* text) {
    if (condition) return;
    std::fprintf(stderr, "Assertion failed: %s (%s): %s\n", function, __FILE__, text);
    std::abort();
}

}  // namespace

void setXmlFileDecipher(IXmlFileDecipher* decipher) { g_decipher = decipher; }

tinyxml2::XMLDocument* loadXmlDocument(const char* path, int decipher) {
    if (!path) return nullptr;
    unsigned long size = 0;
    unsigned char* bytes = engine::CCFileUtils::sharedFileUtils()->getFileData(path, "rb", &size);
    if (!bytes || size == 0) {
        delete[] bytes;
        return nullptr;
    }
    unsigned char* plain = nullptr;
    unsigned long plainSize = 0;
    const bool deciphered =
        decipher == 1 && g_decipher && g_decipher->decryptData(bytes, size, &plain, &plainSize) == 1;
    auto* document = new tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError result = deciphered ? document->Parse(reinterpret_cast<const char*>(plain), plainSize)
                                                 : document->Parse(reinterpret_cast<const char*>(bytes), size);
    delete[] bytes;
    delete[] plain;
    if (result != tinyxml2::XML_SUCCESS) {
        delete document;
        return nullptr;
    }
    return document;
}

void releaseXmlDocument(tinyxml2::XMLDocument* document) { delete document; }

tinyxml2::XMLElement* getDocRootElement(tinyxml2::XMLDocument* document) {
    stopUnless(document != nullptr, "getDocRootElement", "doc");
    return document->FirstChildElement();
}

tinyxml2::XMLElement* getFirstChildElement(tinyxml2::XMLNode* node) {
    return node ? node->FirstChildElement() : nullptr;
}

tinyxml2::XMLElement* getNextSiblingElement(tinyxml2::XMLElement* element) {
    return element ? element->NextSiblingElement() : nullptr;
}

std::string getNodePropForChar(tinyxml2::XMLElement* element, const char* propName) {
    stopUnless(element && propName, "getNodePropForChar", "node && propName");
    const tinyxml2::XMLAttribute* attribute = XmlRowCursor::find(element, propName);
    return attribute ? attribute->Value() : "";
}

int getNodePropForInt(tinyxml2::XMLElement* element, const char* propName) {
    stopUnless(element && propName, "getNodePropForInt", "node && propName");
    const tinyxml2::XMLAttribute* attribute = XmlRowCursor::find(element, propName);
    return attributeValueToInt(attribute ? attribute->Value() : nullptr);
}

int attributeValueToInt(const char* text) {
    if (!text) return 0;
    const char* start = text;
    while (std::isspace(static_cast<unsigned char>(*start))) ++start;
    const bool hex = start[0] == '0' && (start[1] == 'x' || start[1] == 'X');
    char* end = nullptr;
    errno = 0;
    if (hex) {
        const unsigned long bits = std::strtoul(start, &end, 16);
        return errno == ERANGE ? 0 : static_cast<int>(static_cast<unsigned>(bits));
    }
    const long value = std::strtol(start, &end, 10);
    // Beyond the integer range only the low 32 bits are kept, as the tables' unsigned ids up to
    // 4294967295 need.
    return end == start ? 0 : static_cast<int>(static_cast<uint32_t>(value));
}

float getNodePropForFloat(tinyxml2::XMLElement* element, const char* propName) {
    stopUnless(element && propName, "getNodePropForFloat", "node && propName");
    float value = 0;
    const tinyxml2::XMLAttribute* attribute = XmlRowCursor::find(element, propName);
    return attribute && attribute->QueryFloatValue(&value) == tinyxml2::XML_SUCCESS ? value : 0.0f;
}
