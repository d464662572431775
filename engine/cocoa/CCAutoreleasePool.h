#ifndef ENGINE_COCOA_CCAUTORELEASEPOOL_H
#define ENGINE_COCOA_CCAUTORELEASEPOOL_H

#include "cocoa/CCArray.h"

namespace engine {

// Holds one reference per unsettled autorelease call until cleared.
class CCAutoreleasePool : public CCObject {
public:
    CCAutoreleasePool();
    virtual ~CCAutoreleasePool();

    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);
    void clear();

private:
    CCArray* m_pManagedObjectArray;
};

// The stack of autorelease pools; the top one is current.
class CCPoolManager {
public:
    static CCPoolManager* sharedPoolManager();
    static void purgePoolManager();

    void finalize();
    void push();
    void pop();
    void removeObject(CCObject* pObject);
    void addObject(CCObject* pObject);

    CCAutoreleasePool* getCurReleasePool() const { return m_pCurReleasePool; }

private:
    CCPoolManager();
    ~CCPoolManager();

    CCArray* m_pReleasePoolStack;
    CCAutoreleasePool* m_pCurReleasePool;
};

}  // namespace engine

#endif
