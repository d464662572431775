#ifndef ENGINE_KEYPAD_DISPATCHER_CCKEYPADDISPATCHER_H
#define ENGINE_KEYPAD_DISPATCHER_CCKEYPADDISPATCHER_H

#include "cocoa/CCObject.h"

namespace engine {

class CCArray;
class CCKeypadDelegate;

// The list of keypad delegates, in registration order.
class CCKeypadDispatcher : public CCObject {
public:
    CCKeypadDispatcher();
    virtual ~CCKeypadDispatcher();

    void addDelegate(CCKeypadDelegate* delegate);
    void removeDelegate(CCKeypadDelegate* delegate);

    void forceAddDelegate(CCKeypadDelegate* delegate);
    void forceRemoveDelegate(CCKeypadDelegate* delegate);

    CCArray* getDelegates() const;

private:
    CCArray* m_pDelegates;
};

}  // namespace engine

#endif
