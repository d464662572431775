#ifndef ENGINE_TOUCH_DISPATCHER_CCTOUCHHANDLER_H
#define ENGINE_TOUCH_DISPATCHER_CCTOUCHHANDLER_H

#include "cocoa/CCObject.h"

namespace engine {

class CCTouchDelegate;

// A registration of one touch delegate with its priority; keeps the delegate alive.
class CCTouchHandler : public CCObject {
public:
    virtual ~CCTouchHandler();

    virtual bool initWithDelegate(CCTouchDelegate* delegate, int priority);

    CCTouchDelegate* getDelegate() const;
    int getPriority() const;

protected:
    CCTouchHandler();

    CCTouchDelegate* m_pDelegate;
    int m_nPriority;
    int m_nEnabledSelectors;
};

}  // namespace engine

#endif
