#ifndef ENGINE_KEYPAD_DISPATCHER_CCKEYPADHANDLER_H
#define ENGINE_KEYPAD_DISPATCHER_CCKEYPADHANDLER_H

#include "cocoa/CCObject.h"

namespace engine {

class CCKeypadDelegate;

// A registration of one keypad delegate; keeps the delegate alive.
class CCKeypadHandler : public CCObject {
public:
    virtual ~CCKeypadHandler();

    static CCKeypadHandler* handlerWithDelegate(CCKeypadDelegate* delegate);
    virtual bool initWithDelegate(CCKeypadDelegate* delegate);

    CCKeypadDelegate* getDelegate() const;

private:
    CCKeypadHandler();

    CCKeypadDelegate* m_pDelegate;
};

}  // namespace engine

#endif
