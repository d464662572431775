#include "CCBReader/CCBValue.h"

#include "platform/CCLog.h"

namespace engine {
namespace extension {

namespace {

CCBValue* finish(CCBValue* value) {
    value->autorelease();
    return value;
}

}  // namespace

CCBValue* CCBValue::create(int value) {
    CCBValue* ret = new CCBValue(kIntValue);
    ret->mValue.nValue = value;
    return finish(ret);
}

CCBValue* CCBValue::create(float value) {
    CCBValue* ret = new CCBValue(kFloatValue);
    ret->mValue.fValue = value;
    return finish(ret);
}

CCBValue* CCBValue::create(bool value) {
    CCBValue* ret = new CCBValue(kBoolValue);
    ret->mValue.nValue = value ? 1 : 0;
    return finish(ret);
}

CCBValue* CCBValue::create(unsigned char value) {
    CCBValue* ret = new CCBValue(kUnsignedCharValue);
    ret->mValue.nValue = value;
    return finish(ret);
}

CCBValue* CCBValue::create(const char* value) {
    CCBValue* ret = new CCBValue(kStringValue);
    ret->m_strValue = value ? value : "";
    return finish(ret);
}

bool CCBValue::hasType(int type, const char* check) const {
    if (mType != type) {
        CCLogError("CCBValue: %s failed", check);
        return false;
    }
    return true;
}

int CCBValue::getIntValue() { return hasType(kIntValue, "mType == kIntValue") ? mValue.nValue : 0; }

float CCBValue::getFloatValue() { return hasType(kFloatValue, "mType == kFloatValue") ? mValue.fValue : 0.0f; }

bool CCBValue::getBoolValue() { return hasType(kBoolValue, "mType == kBoolValue") && mValue.nValue == 1; }

unsigned char CCBValue::getByteValue() {
    return hasType(kUnsignedCharValue, "mType == kUnsignedCharValue") ? static_cast<unsigned char>(mValue.nValue) : 0;
}

const char* CCBValue::getStringValue() {
    return hasType(kStringValue, "mType == kStringValue") ? m_strValue.c_str() : "";
}

}  // namespace extension
}  // namespace engine
