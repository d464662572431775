#ifndef ENGINE_COCOA_CCARRAY_H
#define ENGINE_COCOA_CCARRAY_H

#include "cocoa/CCObject.h"
#include "support/data_support/ccCArray.h"

// Forward and reverse walks over a CCArray (given once, may be null); both stop at the first null slot.
#define CCARRAY_FOREACH(__array__, __object__)                                                                    \
    for (engine::ccArray* __data__ = engine::ccArrayOf(__array__); __data__; __data__ = nullptr)                  \
        for (unsigned int __i__ = 0; __i__ < __data__->num && (((__object__) = __data__->arr[__i__]) != nullptr); \
             ++__i__)

#define CCARRAY_FOREACH_REVERSE(__array__, __object__)                                                                \
    for (engine::ccArray* __data__ = engine::ccArrayOf(__array__); __data__; __data__ = nullptr)                      \
        for (unsigned int __i__ = __data__->num; __i__ > 0 && (((__object__) = __data__->arr[__i__ - 1]) != nullptr); \
             --__i__)

namespace engine {

class CCArray : public CCObject {
public:
    CCArray();
    virtual ~CCArray();

    static CCArray* create();
    static CCArray* create(CCObject* pObject, ...);
    static CCArray* createWithCapacity(unsigned int capacity);
    static CCArray* createWithArray(CCArray* otherArray);

    bool init();
    bool initWithCapacity(unsigned int capacity);

    unsigned int count() const;
    CCObject* objectAtIndex(unsigned int index);
    CCObject* lastObject();
    unsigned int indexOfObject(CCObject* object) const;
    bool containsObject(CCObject* object) const;

    void addObject(CCObject* object);
    void addObjectsFromArray(CCArray* otherArray);
    void insertObject(CCObject* object, unsigned int index);

    void removeLastObject(bool bReleaseObj = true);
    void removeObject(CCObject* object, bool bReleaseObj = true);
    void removeObjectAtIndex(unsigned int index, bool bReleaseObj = true);
    void removeObjectsInArray(CCArray* otherArray);
    void removeAllObjects();
    void replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject);

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void acceptVisitor(CCDataVisitor& visitor);

    ccArray* data;
};

inline ccArray* ccArrayOf(const CCArray* pArray) { return pArray ? pArray->data : nullptr; }

}  // namespace engine

#endif
