#ifndef ENGINE_COCOA_CCINTEGER_H
#define ENGINE_COCOA_CCINTEGER_H

#include "cocoa/CCDataVisitor.h"
#include "cocoa/CCObject.h"

namespace engine {

class CCInteger : public CCObject {
public:
    explicit CCInteger(int v) : m_nValue(v) {}
    int getValue() const { return m_nValue; }

    static CCInteger* create(int v) {
        CCInteger* pRet = new CCInteger(v);
        pRet->autorelease();
        return pRet;
    }

    virtual void acceptVisitor(CCDataVisitor& visitor) { visitor.visit(this); }

private:
    int m_nValue;
};

}  // namespace engine

#endif
