#include "CCBReader/CCBKeyframe.h"

namespace engine {
namespace extension {

CCBKeyframe::CCBKeyframe() : mValue(nullptr), mTime(0), mEasingType(0), mEasingOpt(0) {}

CCBKeyframe::~CCBKeyframe() { CC_SAFE_RELEASE(mValue); }

void CCBKeyframe::setValue(CCObject* pValue) {
    CC_SAFE_RETAIN(pValue);
    CC_SAFE_RELEASE(mValue);
    mValue = pValue;
}

}  // namespace extension
}  // namespace engine
