#ifndef FRAME_UTILITIES_CCXMLEXT_H
#define FRAME_UTILITIES_CCXMLEXT_H

#include <string>
#include <tinyxml2.h>

// The file cipher as the XML loader uses it: 1 with a new buffer (freed with
// delete[]) holding the plain bytes when deciphering is on and they decipher.
class IXmlFileDecipher {
public:
    virtual int decryptData(const unsigned char* bytes, unsigned long length, unsigned char** out,
                            unsigned long* outLength) = 0;

protected:
    ~IXmlFileDecipher() {}
};

// Set by the start-up once the file cipher exists; without one nothing is deciphered.
void setXmlFileDecipher(IXmlFileDecipher* decipher);

// A document the caller releases with releaseXmlDocument, or null.
tinyxml2::XMLDocument* loadXmlDocument(const char* path, int decipher);
void releaseXmlDocument(tinyxml2::XMLDocument* document);

tinyxml2::XMLElement* getDocRootElement(tinyxml2::XMLDocument* document);
tinyxml2::XMLElement* getFirstChildElement(tinyxml2::XMLNode* node);
tinyxml2::XMLElement* getNextSiblingElement(tinyxml2::XMLElement* element);

std::string getNodePropForChar(tinyxml2::XMLElement* element, const char* propName);
int getNodePropForInt(tinyxml2::XMLElement* element, const char* propName);
// An attribute's text as an integer: leading blanks, a sign and trailing text are allowed, "0x" reads
// hexadecimal bits; 0 when there is no number, the low 32 bits when it does not fit.
int attributeValueToInt(const char* text);
float getNodePropForFloat(tinyxml2::XMLElement* element, const char* propName);

#endif
