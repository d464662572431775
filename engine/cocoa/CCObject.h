#ifndef ENGINE_COCOA_CCOBJECT_H
#define ENGINE_COCOA_CCOBJECT_H

namespace engine {

class CCObject;
class CCDataVisitor;

// Carries the object a copy is to be written into; not owned.
class CCZone {
public:
    explicit CCZone(CCObject* pObject = nullptr);
    CCObject* m_pCopyObject;
};

class CCCopying {
public:
    virtual CCObject* copyWithZone(CCZone* pZone);
};

class CCObject : public CCCopying {
public:
    CCObject();
    virtual ~CCObject();

    void retain();
    void release();
    CCObject* autorelease();
    CCObject* copy();
    unsigned int retainCount() const;

    virtual bool isEqual(const CCObject* pObject);
    virtual void acceptVisitor(CCDataVisitor& visitor);
    virtual void update(float dt);

    unsigned int m_uID;
    int m_nLuaID;

protected:
    unsigned int m_uReference;
    unsigned int m_uAutoReleaseCount;

    friend class CCAutoreleasePool;
};

typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);

#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)

// Second phase of creation: autoreleases the object when its init succeeded, destroys it otherwise.
template <typename T>
T* ccFinishCreate(T* pObject, bool bInitialised) {
    if (!bInitialised) {
        delete pObject;
        return nullptr;
    }
    pObject->autorelease();
    return pObject;
}

// A static create() that constructs, runs init() and finishes the creation.
#define CREATE_FUNC(__TYPE__)                     \
    static __TYPE__* create() {                   \
        __TYPE__* pRet = new __TYPE__();          \
        bool bOk = pRet->init();                  \
        return engine::ccFinishCreate(pRet, bOk); \
    }

// Null-checking forms of retain, release and delete.
#define CC_SAFE_RETAIN(p)  \
    do {                   \
        if (p) {           \
            (p)->retain(); \
        }                  \
    } while (0)
#define CC_SAFE_RELEASE(p)  \
    do {                    \
        if (p) {            \
            (p)->release(); \
        }                   \
    } while (0)
#define CC_SAFE_RELEASE_NULL(p) \
    do {                        \
        if (p) {                \
            (p)->release();     \
            (p) = nullptr;      \
        }                       \
    } while (0)
#define CC_SAFE_DELETE(p) \
    do {                  \
        delete (p);       \
        (p) = nullptr;    \
    } while (0)

}  // namespace engine

#endif
