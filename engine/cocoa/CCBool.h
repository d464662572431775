#ifndef ENGINE_COCOA_CCBOOL_H
#define ENGINE_COCOA_CCBOOL_H

#include "cocoa/CCDataVisitor.h"
#include "cocoa/CCObject.h"

namespace engine {

class CCBool : public CCObject {
public:
    explicit CCBool(bool v) : m_bValue(v) {}
    bool getValue() const { return m_bValue; }

    static CCBool* create(bool v) {
        CCBool* pRet = new CCBool(v);
        pRet->autorelease();
        return pRet;
    }

    virtual void acceptVisitor(CCDataVisitor& visitor) { visitor.visit(this); }

private:
    bool m_bValue;
};

}  // namespace engine

#endif
