#include "cocoa/CCArray.h"

#include <cstdarg>

#include "cocoa/CCDataVisitor.h"
#include "platform/CCLog.h"

namespace engine {

CCArray::CCArray() : data(ccArrayNew(1)) {}

CCArray::~CCArray() { ccArrayFree(data); }

CCArray* CCArray::create() { return createWithCapacity(1); }

CCArray* CCArray::create(CCObject* pObject, ...) {
    if (!pObject) {
        return nullptr;
    }
    CCArray* pArray = create();
    va_list args;
    va_start(args, pObject);
    for (CCObject* i = pObject; i; i = va_arg(args, CCObject*)) {
        pArray->addObject(i);
    }
    va_end(args);
    return pArray;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity) {
    CCArray* pArray = new CCArray();
    pArray->initWithCapacity(capacity);
    pArray->autorelease();
    return pArray;
}

CCArray* CCArray::createWithArray(CCArray* otherArray) {
    CCArray* pArray = static_cast<CCArray*>(otherArray->copy());
    pArray->autorelease();
    return pArray;
}

bool CCArray::init() { return initWithCapacity(1); }

bool CCArray::initWithCapacity(unsigned int capacity) {
    ccArrayFree(data);
    data = ccArrayNew(capacity);
    return true;
}

unsigned int CCArray::count() const { return data->num; }

CCObject* CCArray::objectAtIndex(unsigned int index) { return data->arr[index]; }

CCObject* CCArray::lastObject() { return data->num > 0 ? data->arr[data->num - 1] : nullptr; }

unsigned int CCArray::indexOfObject(CCObject* object) const { return ccArrayGetIndexOfObject(data, object); }

bool CCArray::containsObject(CCObject* object) const { return ccArrayContainsObject(data, object); }

void CCArray::addObject(CCObject* object) { ccArrayAppendObjectWithResize(data, object); }

void CCArray::addObjectsFromArray(CCArray* otherArray) { ccArrayAppendArrayWithResize(data, otherArray->data); }

void CCArray::insertObject(CCObject* object, unsigned int index) { ccArrayInsertObjectAtIndex(data, object, index); }

void CCArray::removeLastObject(bool bReleaseObj) { ccArrayRemoveObjectAtIndex(data, data->num - 1, bReleaseObj); }

void CCArray::removeObject(CCObject* object, bool bReleaseObj) { ccArrayRemoveObject(data, object, bReleaseObj); }

void CCArray::removeObjectAtIndex(unsigned int index, bool bReleaseObj) {
    ccArrayRemoveObjectAtIndex(data, index, bReleaseObj);
}

void CCArray::removeObjectsInArray(CCArray* otherArray) { ccArrayRemoveArray(data, otherArray->data); }

void CCArray::removeAllObjects() { ccArrayRemoveAllObjects(data); }

void CCArray::replaceObjectAtIndex(unsigned int uIndex, CCObject* pObject) {
    ccArrayInsertObjectAtIndex(data, pObject, uIndex);
    ccArrayRemoveObjectAtIndex(data, uIndex + 1, true);
}

CCObject* CCArray::copyWithZone(CCZone*) {
    CCArray* pArray = new CCArray();
    pArray->initWithCapacity(data->num > 0 ? data->num : 1);
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(this, pObj) {
        CCObject* pCopy = pObj->copy();
        if (!pCopy) {
            CCLogWarning("CCArray: an element that cannot be copied was left out of the copy");
            continue;
        }
        pArray->addObject(pCopy);
        pCopy->release();
    }
    return pArray;
}

void CCArray::acceptVisitor(CCDataVisitor& visitor) { visitor.visit(this); }

}  // namespace engine
