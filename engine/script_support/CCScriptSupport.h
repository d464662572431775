#ifndef ENGINE_SCRIPT_SUPPORT_CCSCRIPTSUPPORT_H
#define ENGINE_SCRIPT_SUPPORT_CCSCRIPTSUPPORT_H

#include "cocoa/CCObject.h"

namespace engine {

class CCNode;
class CCLayer;
class CCMenuItem;
class CCSet;
class CCTouch;
class CCAcceleration;
class CCNotificationCenter;

enum ccScriptType {
    kScriptTypeNone = 0,
    kScriptTypeLua = 1,
    kScriptTypeJavascript = 2,
};

// What a script engine offers the engine's call sites; nothing here implements it.
class CCScriptEngine {
public:
    virtual ~CCScriptEngine() {}
    virtual ccScriptType scriptType() = 0;
    virtual void releaseScriptObject(CCObject* pObject) = 0;
    virtual void releaseHandler(int nHandler) = 0;
    virtual int runNodeEvent(CCNode* pNode, int nEvent) = 0;
    virtual int runMenuItemEvent(CCMenuItem* pMenuItem) = 0;
    virtual int runNotificationEvent(CCNotificationCenter* pCenter, const char* pszName) = 0;
    virtual int runCallFuncEvent(CCObject* pAction, CCObject* pTarget) = 0;
    virtual int runScheduleEvent(int nHandler, float fElapsed, CCNode* pNode) = 0;
    virtual int runTouchesEvent(CCLayer* pLayer, int nPhase, CCSet* pTouches) = 0;
    virtual int runTouchEvent(CCLayer* pLayer, int nPhase, CCTouch* pTouch) = 0;
    virtual int runKeypadEvent(CCLayer* pLayer, int nKind) = 0;
    virtual int runAccelerometerEvent(CCLayer* pLayer, CCAcceleration* pValue) = 0;
    virtual int runNamedEvent(int nHandler, const char* pszEvent, CCObject* pSender, int nArgs) = 0;
};

// Holds the current script engine; null unless one is installed.
class CCScriptEngineManager {
public:
    static CCScriptEngineManager* sharedManager();

    CCScriptEngine* getScriptEngine() const { return m_pScriptEngine; }
    void setScriptEngine(CCScriptEngine* pEngine) { m_pScriptEngine = pEngine; }

private:
    CCScriptEngineManager() : m_pScriptEngine(nullptr) {}
    CCScriptEngine* m_pScriptEngine;
};

class CCScriptHandlerEntry : public CCObject {
public:
    virtual ~CCScriptHandlerEntry();
    int getHandler() const { return m_nHandler; }
    int getEntryId() const { return m_nEntryId; }

protected:
    explicit CCScriptHandlerEntry(int nHandler);
    int m_nHandler;
    int m_nEntryId;
};

class CCTouchScriptHandlerEntry : public CCScriptHandlerEntry {
public:
    static CCTouchScriptHandlerEntry* create(int nHandler, bool bIsMultiTouches, int nPriority, bool bSwallowsTouches);
    bool isMultiTouches() const { return m_bIsMultiTouches; }
    int getPriority() const { return m_nPriority; }
    bool getSwallowsTouches() const { return m_bSwallowsTouches; }

private:
    CCTouchScriptHandlerEntry(int nHandler, bool bIsMultiTouches, int nPriority, bool bSwallowsTouches);
    bool m_bIsMultiTouches;
    int m_nPriority;
    bool m_bSwallowsTouches;
};

}  // namespace engine

#endif
