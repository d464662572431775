#ifndef ENGINE_COCOA_CCSTRING_H
#define ENGINE_COCOA_CCSTRING_H

#include <cstdarg>
#include <string>

#include "cocoa/CCObject.h"

namespace engine {

// Size of the scratch buffer formatting writes into.
const int kMaxStringLen = 1024 * 100;

class CCString : public CCObject {
public:
    CCString();
    CCString(const char* str);
    CCString(const std::string& str);
    CCString(const CCString& str);
    CCString& operator=(const CCString&) = delete;
    virtual ~CCString();

    static CCString* create(const std::string& str);
    static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static CCString* createWithData(const unsigned char* pData, unsigned long nLen);
    static CCString* createWithContentsOfFile(const char* pszFileName);

    bool initWithFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool initWithFormatAndValist(const char* format, va_list ap) __attribute__((format(printf, 2, 0)));

    const char* getCString() const;
    unsigned int length() const;
    int compare(const char* str) const;

    int intValue() const;
    unsigned int uintValue() const;
    float floatValue() const;
    double doubleValue() const;
    bool boolValue() const;

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual bool isEqual(const CCObject* pObject);
    virtual void acceptVisitor(CCDataVisitor& visitor);

    std::string m_sString;
};

}  // namespace engine

#endif
