#include "cocoa/CCString.h"

#include <cstdlib>
#include <cstring>

#include "cocoa/CCDataVisitor.h"
#include "platform/CCFileUtils.h"

namespace engine {

CCString::CCString() {}

CCString::CCString(const char* str) : m_sString(str) {}

CCString::CCString(const std::string& str) : m_sString(str) {}

CCString::CCString(const CCString& str) : CCObject(), m_sString(str.getCString()) {}

CCString::~CCString() {}

CCString* CCString::create(const std::string& str) {
    CCString* pRet = new CCString(str);
    pRet->autorelease();
    return pRet;
}

CCString* CCString::createWithFormat(const char* format, ...) {
    CCString* pRet = CCString::create("");
    va_list ap;
    va_start(ap, format);
    pRet->initWithFormatAndValist(format, ap);
    va_end(ap);
    return pRet;
}

CCString* CCString::createWithData(const unsigned char* pData, unsigned long nLen) {
    if (!pData) {
        return nullptr;
    }
    char* pStr = static_cast<char*>(malloc(nLen + 1));
    if (!pStr) {
        return nullptr;
    }
    memcpy(pStr, pData, nLen);
    pStr[nLen] = '\0';
    CCString* pRet = CCString::create(pStr);
    free(pStr);
    return pRet;
}

CCString* CCString::createWithContentsOfFile(const char* pszFileName) {
    unsigned long size = 0;
    unsigned char* pData = CCFileUtils::sharedFileUtils()->getFileData(pszFileName, "rb", &size);
    CCString* pRet = CCString::createWithData(pData, size);
    delete[] pData;
    return pRet;
}

bool CCString::initWithFormat(const char* format, ...) {
    m_sString.clear();
    va_list ap;
    va_start(ap, format);
    bool bRet = initWithFormatAndValist(format, ap);
    va_end(ap);
    return bRet;
}

bool CCString::initWithFormatAndValist(const char* format, va_list ap) {
    char* pBuf = static_cast<char*>(malloc(kMaxStringLen));
    if (!pBuf) {
        return false;
    }
    vsnprintf(pBuf, kMaxStringLen, format, ap);
    m_sString = pBuf;
    free(pBuf);
    return true;
}

const char* CCString::getCString() const { return m_sString.c_str(); }

unsigned int CCString::length() const { return static_cast<unsigned int>(m_sString.length()); }

int CCString::compare(const char* str) const { return strcmp(getCString(), str); }

int CCString::intValue() const {
    return m_sString.empty() ? 0 : static_cast<int>(strtol(m_sString.c_str(), nullptr, 10));
}

unsigned int CCString::uintValue() const {
    return m_sString.empty() ? 0 : static_cast<unsigned int>(strtol(m_sString.c_str(), nullptr, 10));
}

float CCString::floatValue() const { return m_sString.empty() ? 0.0f : static_cast<float>(atof(m_sString.c_str())); }

double CCString::doubleValue() const { return m_sString.empty() ? 0.0 : atof(m_sString.c_str()); }

bool CCString::boolValue() const {
    if (m_sString.empty()) {
        return false;
    }
    return !(m_sString == "0" || m_sString == "false");
}

CCObject* CCString::copyWithZone(CCZone*) { return new CCString(m_sString); }

bool CCString::isEqual(const CCObject* pObject) {
    const CCString* pStr = dynamic_cast<const CCString*>(pObject);
    return pStr && m_sString == pStr->m_sString;
}

void CCString::acceptVisitor(CCDataVisitor& visitor) { visitor.visit(this); }

}  // namespace engine
