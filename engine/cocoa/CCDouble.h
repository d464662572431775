#ifndef ENGINE_COCOA_CCDOUBLE_H
#define ENGINE_COCOA_CCDOUBLE_H

#include "cocoa/CCDataVisitor.h"
#include "cocoa/CCObject.h"

namespace engine {

class CCDouble : public CCObject {
public:
    explicit CCDouble(double v) : m_dValue(v) {}
    double getValue() const { return m_dValue; }

    static CCDouble* create(double v) {
        CCDouble* pRet = new CCDouble(v);
        pRet->autorelease();
        return pRet;
    }

    virtual void acceptVisitor(CCDataVisitor& visitor) { visitor.visit(this); }

private:
    double m_dValue;
};

}  // namespace engine

#endif
