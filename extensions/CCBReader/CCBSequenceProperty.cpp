#include "CCBReader/CCBSequenceProperty.h"

namespace engine {
namespace extension {

CCBSequenceProperty::CCBSequenceProperty() : mType(0), mKeyframes(nullptr) { init(); }

CCBSequenceProperty::~CCBSequenceProperty() { CC_SAFE_RELEASE(mKeyframes); }

bool CCBSequenceProperty::init() {
    CC_SAFE_RELEASE(mKeyframes);
    mKeyframes = new CCArray();
    return true;
}

}  // namespace extension
}  // namespace engine
