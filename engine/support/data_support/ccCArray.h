#ifndef ENGINE_SUPPORT_DATA_SUPPORT_CCCARRAY_H
#define ENGINE_SUPPORT_DATA_SUPPORT_CCCARRAY_H

namespace engine {

class CCObject;

// Index searches answer this when nothing is found.
const unsigned int CC_INVALID_INDEX = 0xFFFFFFFF;

// Growable array of retained objects.
struct ccArray {
    unsigned int num;
    unsigned int max;
    CCObject** arr;
};

ccArray* ccArrayNew(unsigned int capacity);
void ccArrayFree(ccArray*& arr);
void ccArrayDoubleCapacity(ccArray* arr);
void ccArrayEnsureExtraCapacity(ccArray* arr, unsigned int extra);
unsigned int ccArrayGetIndexOfObject(ccArray* arr, CCObject* object);
bool ccArrayContainsObject(ccArray* arr, CCObject* object);
void ccArrayAppendObject(ccArray* arr, CCObject* object);
void ccArrayAppendObjectWithResize(ccArray* arr, CCObject* object);
void ccArrayAppendArray(ccArray* arr, ccArray* plusArr);
void ccArrayAppendArrayWithResize(ccArray* arr, ccArray* plusArr);
void ccArrayInsertObjectAtIndex(ccArray* arr, CCObject* object, unsigned int index);
void ccArrayRemoveAllObjects(ccArray* arr);
void ccArrayRemoveObjectAtIndex(ccArray* arr, unsigned int index, bool bReleaseObj = true);
void ccArrayRemoveObject(ccArray* arr, CCObject* object, bool bReleaseObj = true);
void ccArrayRemoveArray(ccArray* arr, ccArray* minusArr);

// Growable array of plain pointers, not retained.
struct ccCArray {
    unsigned int num;
    unsigned int max;
    void** arr;
};

ccCArray* ccCArrayNew(unsigned int capacity);
void ccCArrayFree(ccCArray* arr);
void ccCArrayRemoveAllValues(ccCArray* arr);
bool ccCArrayContainsValue(ccCArray* arr, void* value);
void ccCArrayAppendValue(ccCArray* arr, void* value);
void ccCArrayRemoveValue(ccCArray* arr, void* value);

}  // namespace engine

#endif
