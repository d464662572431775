#ifndef EXTENSIONS_CCBREADER_CCBKEYFRAME_H
#define EXTENSIONS_CCBREADER_CCBKEYFRAME_H

#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

// One keyframe of a track: a value at a time, with the easing of the segment it starts.
class CCBKeyframe : public CCObject {
public:
    CCBKeyframe();
    ~CCBKeyframe() override;

    CCObject* getValue() { return mValue; }
    void setValue(CCObject* pValue);
    float getTime() const { return mTime; }
    void setTime(float fTime) { mTime = fTime; }
    int getEasingType() const { return mEasingType; }
    void setEasingType(int nEasingType) { mEasingType = nEasingType; }
    float getEasingOpt() const { return mEasingOpt; }
    void setEasingOpt(float fEasingOpt) { mEasingOpt = fEasingOpt; }

private:
    CCObject* mValue;
    float mTime;
    int mEasingType;
    float mEasingOpt;
};

}  // namespace extension
}  // namespace engine

#endif
