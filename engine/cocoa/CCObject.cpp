#include "cocoa/CCObject.h"

#include "cocoa/CCAutoreleasePool.h"
#include "cocoa/CCDataVisitor.h"
#include "script_support/CCScriptSupport.h"

namespace engine {

namespace {
unsigned int s_uObjectCount = 0;
}

CCZone::CCZone(CCObject* pObject) : m_pCopyObject(pObject) {}

CCObject* CCCopying::copyWithZone(CCZone*) { return nullptr; }

CCObject::CCObject() : m_uID(++s_uObjectCount), m_nLuaID(0), m_uReference(1), m_uAutoReleaseCount(0) {}

CCObject::~CCObject() {
    if (m_uAutoReleaseCount > 0) {
        CCPoolManager::sharedPoolManager()->removeObject(this);
    }
    CCScriptEngine* pEngine = CCScriptEngineManager::sharedManager()->getScriptEngine();
    if (pEngine && (m_nLuaID != 0 || pEngine->scriptType() == kScriptTypeJavascript)) {
        pEngine->releaseScriptObject(this);
    }
}

void CCObject::retain() { ++m_uReference; }

void CCObject::release() {
    --m_uReference;
    if (m_uReference == 0) {
        delete this;
    }
}

CCObject* CCObject::autorelease() {
    CCPoolManager::sharedPoolManager()->addObject(this);
    return this;
}

CCObject* CCObject::copy() { return copyWithZone(nullptr); }

unsigned int CCObject::retainCount() const { return m_uReference; }

bool CCObject::isEqual(const CCObject* pObject) { return this == pObject; }

void CCObject::acceptVisitor(CCDataVisitor& visitor) { visitor.visitObject(this); }

void CCObject::update(float) {}

}  // namespace engine
