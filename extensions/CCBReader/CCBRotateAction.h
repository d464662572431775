#ifndef EXTENSIONS_CCBREADER_CCBROTATEACTION_H
#define EXTENSIONS_CCBREADER_CCBROTATEACTION_H

#include "actions/CCActionInterval.h"
#include "actions/CCActionSupport.h"

namespace engine {
namespace extension {

// Turns one rotation of the target to a destination angle without wrapping:
// from 350 to 10 degrees it turns 340 degrees back. Angle reads and writes the rotation.
template <class Derived, class Angle>
class CCBRotateAction : public CCActionInterval {
public:
    static Derived* create(float fDuration, float fAngle) {
        Derived* ret = new Derived();
        if (!ret->initWithDuration(fDuration, fAngle)) {
            delete ret;
            return nullptr;
        }
        ret->autorelease();
        return ret;
    }

    bool initWithDuration(float fDuration, float fAngle) {
        if (!CCActionInterval::initWithDuration(fDuration)) {
            return false;
        }
        mDstAngle = fAngle;
        return true;
    }

    CCObject* copyWithZone(CCZone* pZone) override {
        CCActionCopy<Derived> copy(pZone);
        CCActionInterval::copyWithZone(copy.zone());
        copy->initWithDuration(m_fDuration, mDstAngle);
        return copy.object();
    }

    void startWithTarget(CCNode* pNode) override {
        CCActionInterval::startWithTarget(pNode);
        mStartAngle = Angle::get(pNode);
        mDiffAngle = mDstAngle - mStartAngle;
    }

    void update(float t) override { Angle::set(m_pTarget, mStartAngle + mDiffAngle * t); }

protected:
    float mStartAngle = 0;
    float mDstAngle = 0;
    float mDiffAngle = 0;
};

}  // namespace extension
}  // namespace engine

#endif
