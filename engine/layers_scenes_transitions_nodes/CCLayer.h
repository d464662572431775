#ifndef ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCLAYER_H
#define ENGINE_LAYERS_SCENES_TRANSITIONS_NODES_CCLAYER_H

#include "base_nodes/CCNode.h"
#include "keypad_dispatcher/CCKeypadDelegate.h"
#include "platform/CCAccelerometerDelegate.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"

namespace engine {

class CCTouchScriptHandlerEntry;
class CCScriptEngine;

enum {
    kCCTouchesAllAtOnce = 0,
    kCCTouchesOneByOne = 1,
};

// A full-screen node that takes touches, accelerometer samples and keypad keys while running.
class CCLayer : public CCNode, public CCTouchDelegate, public CCAccelerometerDelegate, public CCKeypadDelegate {
public:
    CCLayer();
    virtual ~CCLayer();

    static CCLayer* create();

    virtual bool init() override;
    virtual void onEnter() override;
    virtual void onEnterTransitionDidFinish() override;
    virtual void onExit() override;

    virtual bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
    virtual void ccTouchesBegan(CCSet* touches, CCEvent* event) override;
    virtual void ccTouchesMoved(CCSet* touches, CCEvent* event) override;
    virtual void ccTouchesEnded(CCSet* touches, CCEvent* event) override;
    virtual void ccTouchesCancelled(CCSet* touches, CCEvent* event) override;
    virtual void didAccelerate(CCAcceleration* acceleration) override;

    virtual void registerWithTouchDispatcher();
    virtual void registerScriptTouchHandler(int handler, bool isMultiTouches = false, int priority = 0,
                                            bool swallowsTouches = false);
    virtual void unregisterScriptTouchHandler();

    virtual bool isTouchEnabled();
    virtual void setTouchEnabled(bool enabled);
    virtual void setTouchMode(int mode);
    virtual int getTouchMode();
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority();
    virtual bool isAccelerometerEnabled();
    virtual void setAccelerometerEnabled(bool enabled);
    virtual void setAccelerometerInterval(double interval);
    virtual bool isKeypadEnabled();
    virtual void setKeypadEnabled(bool enabled);
    virtual void keyBackClicked() override;
    virtual void keyMenuClicked() override;

protected:
    bool m_bTouchEnabled;
    bool m_bAccelerometerEnabled;
    bool m_bKeypadEnabled;

private:
    CCScriptEngine* scriptEngineForEvents() const;

    CCTouchScriptHandlerEntry* m_pScriptTouchHandlerEntry;
    int m_nTouchPriority;
    int m_eTouchMode;
};

}  // namespace engine

#endif
