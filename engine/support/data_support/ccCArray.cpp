#include "support/data_support/ccCArray.h"

#include <cstdlib>
#include <cstring>

#include "cocoa/CCObject.h"

namespace engine {

namespace {

template <typename Slot>
Slot* allocSlots(unsigned int capacity) {
    return static_cast<Slot*>(calloc(capacity, sizeof(Slot)));
}

template <typename Slot>
void resizeSlots(Slot*& slots, unsigned int capacity) {
    slots = static_cast<Slot*>(realloc(slots, capacity * sizeof(Slot)));
}

// Moves the slots after index down by one; num has already shrunk.
template <typename Slot>
void closeGap(Slot* slots, unsigned int index, unsigned int num) {
    if (index < num) {
        memmove(&slots[index], &slots[index + 1], (num - index) * sizeof(Slot));
    }
}

}  // namespace

ccArray* ccArrayNew(unsigned int capacity) {
    if (capacity == 0) {
        capacity = 1;
    }
    ccArray* arr = static_cast<ccArray*>(malloc(sizeof(ccArray)));
    arr->num = 0;
    arr->max = capacity;
    arr->arr = allocSlots<CCObject*>(capacity);
    return arr;
}

void ccArrayFree(ccArray*& arr) {
    if (!arr) {
        return;
    }
    ccArrayRemoveAllObjects(arr);
    free(arr->arr);
    free(arr);
    arr = nullptr;
}

void ccArrayDoubleCapacity(ccArray* arr) {
    arr->max *= 2;
    resizeSlots(arr->arr, arr->max);
}

void ccArrayEnsureExtraCapacity(ccArray* arr, unsigned int extra) {
    while (arr->max < arr->num + extra) {
        ccArrayDoubleCapacity(arr);
    }
}

unsigned int ccArrayGetIndexOfObject(ccArray* arr, CCObject* object) {
    for (unsigned int i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == object) {
            return i;
        }
    }
    return CC_INVALID_INDEX;
}

bool ccArrayContainsObject(ccArray* arr, CCObject* object) {
    return ccArrayGetIndexOfObject(arr, object) != CC_INVALID_INDEX;
}

void ccArrayAppendObject(ccArray* arr, CCObject* object) {
    object->retain();
    arr->arr[arr->num] = object;
    arr->num++;
}

void ccArrayAppendObjectWithResize(ccArray* arr, CCObject* object) {
    ccArrayEnsureExtraCapacity(arr, 1);
    ccArrayAppendObject(arr, object);
}

void ccArrayAppendArray(ccArray* arr, ccArray* plusArr) {
    for (unsigned int i = 0; i < plusArr->num; ++i) {
        ccArrayAppendObject(arr, plusArr->arr[i]);
    }
}

void ccArrayAppendArrayWithResize(ccArray* arr, ccArray* plusArr) {
    ccArrayEnsureExtraCapacity(arr, plusArr->num);
    ccArrayAppendArray(arr, plusArr);
}

void ccArrayInsertObjectAtIndex(ccArray* arr, CCObject* object, unsigned int index) {
    ccArrayEnsureExtraCapacity(arr, 1);
    if (index != arr->num) {
        memmove(&arr->arr[index + 1], &arr->arr[index], (arr->num - index) * sizeof(CCObject*));
    }
    object->retain();
    arr->arr[index] = object;
    arr->num++;
}

void ccArrayRemoveAllObjects(ccArray* arr) {
    while (arr->num > 0) {
        arr->num--;
        CCObject* object = arr->arr[arr->num];
        if (object) {
            object->release();
        }
    }
}

void ccArrayRemoveObjectAtIndex(ccArray* arr, unsigned int index, bool bReleaseObj) {
    if (bReleaseObj && arr->arr[index]) {
        arr->arr[index]->release();
    }
    arr->num--;
    closeGap(arr->arr, index, arr->num);
}

void ccArrayRemoveObject(ccArray* arr, CCObject* object, bool bReleaseObj) {
    unsigned int index = ccArrayGetIndexOfObject(arr, object);
    if (index != CC_INVALID_INDEX) {
        ccArrayRemoveObjectAtIndex(arr, index, bReleaseObj);
    }
}

void ccArrayRemoveArray(ccArray* arr, ccArray* minusArr) {
    for (unsigned int i = 0; i < minusArr->num; ++i) {
        ccArrayRemoveObject(arr, minusArr->arr[i], true);
    }
}

ccCArray* ccCArrayNew(unsigned int capacity) {
    if (capacity == 0) {
        capacity = 1;
    }
    ccCArray* arr = static_cast<ccCArray*>(malloc(sizeof(ccCArray)));
    arr->num = 0;
    arr->max = capacity;
    arr->arr = allocSlots<void*>(capacity);
    return arr;
}

void ccCArrayFree(ccCArray* arr) {
    if (!arr) {
        return;
    }
    free(arr->arr);
    free(arr);
}

void ccCArrayRemoveAllValues(ccCArray* arr) { arr->num = 0; }

bool ccCArrayContainsValue(ccCArray* arr, void* value) {
    for (unsigned int i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == value) {
            return true;
        }
    }
    return false;
}

void ccCArrayAppendValue(ccCArray* arr, void* value) {
    arr->arr[arr->num] = value;
    arr->num++;
    if (arr->num >= arr->max) {
        arr->max *= 2;
        resizeSlots(arr->arr, arr->max);
    }
}

void ccCArrayRemoveValue(ccCArray* arr, void* value) {
    for (unsigned int i = 0; i < arr->num; ++i) {
        if (arr->arr[i] == value) {
            arr->num--;
            closeGap(arr->arr, i, arr->num);
            return;
        }
    }
}

}  // namespace engine
