#include <gtest/gtest.h>

#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCSet.h"
#include "cocoa/CCString.h"
#include "testsupport/PoolScope.h"

using namespace engine;

using CCArrayTest = PoolTest;

TEST_F(CCArrayTest, CapacityStartsAtOneAndDoubles) {
    CCArray* pArray = CCArray::createWithCapacity(0);
    EXPECT_EQ(pArray->data->max, 1u);
    for (int i = 0; i < 3; ++i) {
        pArray->addObject(CCInteger::create(i));
    }
    EXPECT_EQ(pArray->count(), 3u);
    EXPECT_EQ(pArray->data->max, 4u);
}

TEST_F(CCArrayTest, SearchesAnswerInvalidIndexAndNullWhenAbsent) {
    CCArray* pArray = CCArray::create();
    CCInteger* pAbsent = CCInteger::create(1);
    EXPECT_EQ(pArray->lastObject(), nullptr);
    EXPECT_EQ(pArray->indexOfObject(pAbsent), 0xFFFFFFFFu);
    EXPECT_FALSE(pArray->containsObject(pAbsent));
    pArray->addObject(pAbsent);
    EXPECT_EQ(pArray->indexOfObject(pAbsent), 0u);
    EXPECT_EQ(pArray->lastObject(), pAbsent);
}

TEST_F(CCArrayTest, OwnershipFollowsTheReleaseFlag) {
    CCArray* pArray = CCArray::create();
    CCString* pStr = new CCString("x");
    pArray->addObject(pStr);
    EXPECT_EQ(pStr->retainCount(), 2u);

    pArray->removeObject(pStr, false);
    EXPECT_EQ(pStr->retainCount(), 2u);

    pArray->addObject(pStr);  // 3
    pArray->removeObject(pStr, true);
    EXPECT_EQ(pStr->retainCount(), 2u);
    pStr->release();
    pStr->release();
}

TEST_F(CCArrayTest, InsertRemoveAndReplaceKeepOrder) {
    CCInteger* v[5];
    for (int i = 0; i < 5; ++i) {
        v[i] = CCInteger::create(i);
    }
    CCArray* pArray = CCArray::create(v[0], v[2], nullptr);
    pArray->insertObject(v[1], 1);
    pArray->insertObject(v[3], 3);
    ASSERT_EQ(pArray->count(), 4u);
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_EQ(pArray->objectAtIndex(i), v[i]);
    }

    v[1]->retain();
    unsigned int before = v[1]->retainCount();
    pArray->replaceObjectAtIndex(1, v[4]);
    EXPECT_EQ(pArray->count(), 4u);
    EXPECT_EQ(pArray->objectAtIndex(1), v[4]);
    EXPECT_EQ(pArray->objectAtIndex(2), v[2]);
    EXPECT_EQ(v[1]->retainCount(), before - 1);
    v[1]->release();

    pArray->removeObjectAtIndex(0);
    pArray->removeLastObject();
    ASSERT_EQ(pArray->count(), 2u);
    EXPECT_EQ(pArray->objectAtIndex(0), v[4]);
    EXPECT_EQ(pArray->objectAtIndex(1), v[2]);

    CCArray* pMinus = CCArray::create(v[2], nullptr);
    pArray->removeObjectsInArray(pMinus);
    EXPECT_EQ(pArray->count(), 1u);
    pArray->addObjectsFromArray(pMinus);
    EXPECT_EQ(pArray->lastObject(), v[2]);
    pArray->removeAllObjects();
    EXPECT_EQ(pArray->count(), 0u);
}

TEST_F(CCArrayTest, CreateWithNullFirstObjectIsNull) {
    EXPECT_EQ(CCArray::create(static_cast<CCObject*>(nullptr)), nullptr);
}

TEST_F(CCArrayTest, CreateWithArrayHoldsCopiesAndSkipsUncopyableElements) {
    CCString* pStr = CCString::create("a");
    CCArray* pSource = CCArray::create(pStr, CCInteger::create(7), CCString::create("b"), nullptr);
    CCArray* pCopy = CCArray::createWithArray(pSource);
    ASSERT_EQ(pCopy->count(), 2u);
    EXPECT_NE(pCopy->objectAtIndex(0), pStr);
    EXPECT_TRUE(pCopy->objectAtIndex(0)->isEqual(pStr));
    EXPECT_EQ(pCopy->objectAtIndex(0)->retainCount(), 1u);
    EXPECT_STREQ(static_cast<CCString*>(pCopy->objectAtIndex(1))->getCString(), "b");
}

TEST_F(CCArrayTest, ForEachWalksBothWaysAndStopsAtNull) {
    CCArray* pArray = CCArray::create(CCInteger::create(1), CCInteger::create(2), CCInteger::create(3), nullptr);
    std::vector<int> forward, backward;
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pArray, pObj) { forward.push_back(static_cast<CCInteger*>(pObj)->getValue()); }
    CCARRAY_FOREACH_REVERSE(pArray, pObj) { backward.push_back(static_cast<CCInteger*>(pObj)->getValue()); }
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(backward, (std::vector<int>{3, 2, 1}));

    CCObject* pSaved = pArray->data->arr[1];
    pArray->data->arr[1] = nullptr;  // a null slot ends a walk
    forward.clear();
    CCARRAY_FOREACH(pArray, pObj) { forward.push_back(static_cast<CCInteger*>(pObj)->getValue()); }
    EXPECT_EQ(forward, (std::vector<int>{1}));
    backward.clear();
    CCARRAY_FOREACH_REVERSE(pArray, pObj) { backward.push_back(static_cast<CCInteger*>(pObj)->getValue()); }
    EXPECT_EQ(backward, (std::vector<int>{3}));
    pArray->data->arr[1] = pSaved;

    int visited = 0;
    CCARRAY_FOREACH(static_cast<CCArray*>(nullptr), pObj) { ++visited; }
    EXPECT_EQ(visited, 0);
}

TEST(ccCArrayTest, AppendKeepsAFreeSlotAndRemoveKeepsOrder) {
    ccCArray* arr = ccCArrayNew(1);
    int a = 0, b = 0, c = 0;
    ccCArrayAppendValue(arr, &a);
    EXPECT_EQ(arr->max, 2u);
    ccCArrayAppendValue(arr, &b);
    ccCArrayAppendValue(arr, &c);
    EXPECT_EQ(arr->max, 4u);
    ccCArrayRemoveValue(arr, &a);
    ASSERT_EQ(arr->num, 2u);
    EXPECT_EQ(arr->arr[0], &b);
    EXPECT_EQ(arr->arr[1], &c);
    EXPECT_TRUE(ccCArrayContainsValue(arr, &c));
    EXPECT_FALSE(ccCArrayContainsValue(arr, &a));
    ccCArrayRemoveAllValues(arr);
    EXPECT_EQ(arr->num, 0u);
    ccCArrayFree(arr);
}

using CCSetTest = PoolTest;

TEST_F(CCSetTest, MembersAreHeldOnce) {
    CCSet* pSet = new CCSet();
    CCString* pMember = CCString::create("m");
    CCString* pOther = CCString::create("o");
    pSet->addObject(pMember);
    pSet->addObject(pMember);
    EXPECT_EQ(pSet->count(), 1);
    EXPECT_EQ(pMember->retainCount(), 2u);
    EXPECT_TRUE(pSet->containsObject(pMember));

    pSet->removeObject(pOther);
    EXPECT_EQ(pOther->retainCount(), 1u);

    CCSet* pCopy = pSet->copy();
    EXPECT_EQ(pCopy->retainCount(), 1u);
    EXPECT_EQ(pMember->retainCount(), 3u);
    EXPECT_EQ(*pCopy->begin(), pMember);
    pCopy->release();

    pSet->removeObject(pMember);
    EXPECT_EQ(pMember->retainCount(), 1u);
    EXPECT_EQ(pSet->begin(), pSet->end());
    pSet->addObject(pOther);
    pSet->release();
    EXPECT_EQ(pOther->retainCount(), 1u);
}
