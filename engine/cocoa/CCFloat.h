#ifndef ENGINE_COCOA_CCFLOAT_H
#define ENGINE_COCOA_CCFLOAT_H

#include "cocoa/CCDataVisitor.h"
#include "cocoa/CCObject.h"

namespace engine {

class CCFloat : public CCObject {
public:
    explicit CCFloat(float v) : m_fValue(v) {}
    float getValue() const { return m_fValue; }

    static CCFloat* create(float v) {
        CCFloat* pRet = new CCFloat(v);
        pRet->autorelease();
        return pRet;
    }

    virtual void acceptVisitor(CCDataVisitor& visitor) { visitor.visit(this); }

private:
    float m_fValue;
};

}  // namespace engine

#endif
