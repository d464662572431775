#ifndef ENGINE_TOUCH_DISPATCHER_CCTOUCHDISPATCHER_H
#define ENGINE_TOUCH_DISPATCHER_CCTOUCHDISPATCHER_H

#include "cocoa/CCObject.h"
#include "touch_dispatcher/EGLTouchDelegate.h"

namespace engine {

class CCArray;
class CCSet;
class CCEvent;
class CCTouchDelegate;
class CCTouchHandler;
struct ccCArray;

enum {
    CCTOUCHBEGAN = 0,
    CCTOUCHMOVED = 1,
    CCTOUCHENDED = 2,
    CCTOUCHCANCELLED = 3,
    ccTouchMax = 4,
};

// Offers touches to targeted handlers by priority, then to the standard handlers as a set.
class CCTouchDispatcher : public CCObject, public EGLTouchDelegate {
public:
    CCTouchDispatcher();
    virtual ~CCTouchDispatcher();

    bool init();

    bool isDispatchEvents() const;
    void setDispatchEvents(bool dispatchEvents);

    void addStandardDelegate(CCTouchDelegate* delegate, int priority);
    void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(CCTouchDelegate* delegate);
    void removeAllDelegates();

    CCTouchHandler* findHandler(CCArray* array, CCTouchDelegate* delegate);

    void touches(CCSet* touches, CCEvent* event, unsigned int index);

    virtual void touchesBegan(CCSet* touches, CCEvent* event) override;
    virtual void touchesMoved(CCSet* touches, CCEvent* event) override;
    virtual void touchesEnded(CCSet* touches, CCEvent* event) override;
    virtual void touchesCancelled(CCSet* touches, CCEvent* event) override;

private:
    void forceAddHandler(CCTouchHandler* handler, CCArray* array);
    void forceRemoveDelegate(CCTouchDelegate* delegate);
    void addDelegate(CCTouchHandler* handler, CCArray* array);
    void offerToTargetedHandlers(CCSet* touches, CCSet* mutableTouches, unsigned int kind);
    void offerToStandardHandlers(CCSet* touches, unsigned int kind);
    void settleQueuedChanges();

    CCArray* m_pTargetedHandlers;
    CCArray* m_pStandardHandlers;
    bool m_bLocked;
    bool m_bToAdd;
    bool m_bToRemove;
    CCArray* m_pHandlersToAdd;
    ccCArray* m_pHandlersToRemove;
    bool m_bToQuit;
    bool m_bDispatchEvents;
    unsigned int m_sHandlerHelperData[ccTouchMax];
};

}  // namespace engine

#endif
