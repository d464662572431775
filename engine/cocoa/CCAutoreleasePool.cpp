#include "cocoa/CCAutoreleasePool.h"

namespace engine {

namespace {
CCPoolManager* s_pPoolManager = nullptr;
}

CCAutoreleasePool::CCAutoreleasePool() : m_pManagedObjectArray(new CCArray()) {
    m_pManagedObjectArray->initWithCapacity(1);
}

CCAutoreleasePool::~CCAutoreleasePool() { CC_SAFE_DELETE(m_pManagedObjectArray); }

void CCAutoreleasePool::addObject(CCObject* pObject) {
    m_pManagedObjectArray->addObject(pObject);
    ++(pObject->m_uAutoReleaseCount);
    pObject->release();
}

void CCAutoreleasePool::removeObject(CCObject* pObject) {
    for (unsigned int i = 0; i < pObject->m_uAutoReleaseCount; ++i) {
        m_pManagedObjectArray->removeObject(pObject, false);
    }
}

void CCAutoreleasePool::clear() {
    if (m_pManagedObjectArray->count() == 0) {
        return;
    }
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH_REVERSE(m_pManagedObjectArray, pObj) { --(pObj->m_uAutoReleaseCount); }
    m_pManagedObjectArray->removeAllObjects();
}

CCPoolManager* CCPoolManager::sharedPoolManager() {
    if (!s_pPoolManager) {
        s_pPoolManager = new CCPoolManager();
    }
    return s_pPoolManager;
}

void CCPoolManager::purgePoolManager() { CC_SAFE_DELETE(s_pPoolManager); }

CCPoolManager::CCPoolManager() : m_pReleasePoolStack(new CCArray()), m_pCurReleasePool(nullptr) {}

CCPoolManager::~CCPoolManager() {
    finalize();
    m_pCurReleasePool = nullptr;
    if (m_pReleasePoolStack->count() > 0) {
        m_pReleasePoolStack->removeObjectAtIndex(0);
    }
    CC_SAFE_DELETE(m_pReleasePoolStack);
}

void CCPoolManager::finalize() {
    if (m_pReleasePoolStack->count() == 0) {
        return;
    }
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(m_pReleasePoolStack, pObj) { static_cast<CCAutoreleasePool*>(pObj)->clear(); }
}

void CCPoolManager::push() {
    CCAutoreleasePool* pPool = new CCAutoreleasePool();
    m_pCurReleasePool = pPool;
    m_pReleasePoolStack->addObject(pPool);
    pPool->release();
}

void CCPoolManager::pop() {
    if (!m_pCurReleasePool) {
        return;
    }
    m_pCurReleasePool->clear();
    unsigned int nCount = m_pReleasePoolStack->count();
    if (nCount > 1) {
        m_pReleasePoolStack->removeObjectAtIndex(nCount - 1);
        m_pCurReleasePool = static_cast<CCAutoreleasePool*>(m_pReleasePoolStack->objectAtIndex(nCount - 2));
    }
}

void CCPoolManager::removeObject(CCObject* pObject) {
    if (m_pCurReleasePool) {
        m_pCurReleasePool->removeObject(pObject);
    }
}

void CCPoolManager::addObject(CCObject* pObject) {
    if (!m_pCurReleasePool) {
        push();
    }
    m_pCurReleasePool->addObject(pObject);
}

}  // namespace engine
