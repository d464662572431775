#include "script_support/CCScriptSupport.h"

namespace engine {

namespace {
CCScriptEngineManager* s_pSharedManager = nullptr;
int s_nEntryCount = 0;
}  // namespace

CCScriptEngineManager* CCScriptEngineManager::sharedManager() {
    if (!s_pSharedManager) {
        s_pSharedManager = new CCScriptEngineManager();
    }
    return s_pSharedManager;
}

CCScriptHandlerEntry::CCScriptHandlerEntry(int nHandler) : m_nHandler(nHandler), m_nEntryId(++s_nEntryCount) {}

CCScriptHandlerEntry::~CCScriptHandlerEntry() {
    CCScriptEngine* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (pEngine) {
        pEngine->releaseHandler(m_nHandler);
    }
}

CCTouchScriptHandlerEntry::CCTouchScriptHandlerEntry(int nHandler, bool bIsMultiTouches, int nPriority,
                                                     bool bSwallowsTouches)
    : CCScriptHandlerEntry(nHandler),
      m_bIsMultiTouches(bIsMultiTouches),
      m_nPriority(nPriority),
      m_bSwallowsTouches(bSwallowsTouches) {}

CCTouchScriptHandlerEntry* CCTouchScriptHandlerEntry::create(int nHandler, bool bIsMultiTouches, int nPriority,
                                                             bool bSwallowsTouches) {
    CCTouchScriptHandlerEntry* pEntry =
        new CCTouchScriptHandlerEntry(nHandler, bIsMultiTouches, nPriority, bSwallowsTouches);
    pEntry->autorelease();
    return pEntry;
}

}  // namespace engine
