#ifndef EXTENSIONS_CCBREADER_CCBVALUE_H
#define EXTENSIONS_CCBREADER_CCBVALUE_H

#include <string>

#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

enum {
    kIntValue = 0,
    kFloatValue = 1,
    kBoolValue = 2,
    kUnsignedCharValue = 3,
    kStringValue = 4,
};

// A boxed int, float, bool, byte or text, as custom properties and keyframes carry them.
// A getter asked for another type than the value's logs and answers 0, false or "".
class CCBValue : public CCObject {
public:
    static CCBValue* create(int value);
    static CCBValue* create(float value);
    static CCBValue* create(bool value);
    static CCBValue* create(unsigned char value);
    static CCBValue* create(const char* value);

    int getIntValue();
    float getFloatValue();
    bool getBoolValue();
    unsigned char getByteValue();
    const char* getStringValue();
    int getType() const { return mType; }

private:
    explicit CCBValue(int type) : mType(type) {}
    bool hasType(int type, const char* check) const;

    union {
        int nValue;
        float fValue;
    } mValue{};
    std::string m_strValue;
    int mType;
};

}  // namespace extension
}  // namespace engine

#endif
