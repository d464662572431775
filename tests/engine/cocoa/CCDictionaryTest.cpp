#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "testsupport/PoolScope.h"

using namespace engine;

namespace {

std::vector<std::string> textKeys(CCDictionary* pDict) {
    std::vector<std::string> keys;
    CCObject* pKey = nullptr;
    CCARRAY_FOREACH(pDict->allKeys(), pKey) { keys.push_back(static_cast<CCString*>(pKey)->getCString()); }
    return keys;
}

}  // namespace

using CCDictionaryTest = PoolTest;

TEST_F(CCDictionaryTest, NewDictionaryFindsNothing) {
    CCDictionary* pDict = CCDictionary::create();
    EXPECT_EQ(pDict->objectForKey("a"), nullptr);
    EXPECT_EQ(pDict->objectForKey(1), nullptr);
    EXPECT_EQ(pDict->count(), 0u);
    EXPECT_EQ(pDict->allKeys(), nullptr);
    pDict->removeObjectForKey("a");
}

TEST_F(CCDictionaryTest, IterationFollowsInsertionAndReplacementMovesToTheEnd) {
    CCDictionary* pDict = CCDictionary::create();
    CCString* pA = CCString::create("A");
    pDict->setObject(pA, "a");
    pDict->setObject(CCString::create("B"), "b");
    pDict->setObject(CCString::create("C"), "c");
    pDict->setObject(pA, "a");
    EXPECT_EQ(textKeys(pDict), (std::vector<std::string>{"a", "b", "c"}));

    pDict->setObject(CCString::create("A2"), "a");
    EXPECT_EQ(textKeys(pDict), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(pDict->count(), 3u);

    std::vector<std::string> walked;
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(pDict, pElement) { walked.push_back(pElement->getStrKey()); }
    EXPECT_EQ(walked, (std::vector<std::string>{"b", "c", "a"}));

    CCDictionary* pNone = nullptr;
    int visited = 0;
    CCDICT_FOREACH(pNone, pElement) { ++visited; }
    EXPECT_EQ(visited, 0);
}

TEST_F(CCDictionaryTest, ReplacedValueIsReleasedOnceAndSurvivesTheReplacement) {
    CCDictionary* pDict = new CCDictionary();
    CCString* pOld = new CCString("old");
    pDict->setObject(pOld, 5);
    pOld->retain();
    EXPECT_EQ(pOld->retainCount(), 3u);
    pDict->setObject(CCString::create("new"), 5);
    EXPECT_EQ(pOld->retainCount(), 2u);
    pOld->release();
    pOld->release();

    // The dictionary holds the only reference of the replaced value.
    CCString* pSole = new CCString("sole");
    pDict->setObject(pSole, 6);
    pSole->release();
    pDict->setObject(CCString::create("next"), 6);
    EXPECT_STREQ(static_cast<CCString*>(pDict->objectForKey(6))->getCString(), "next");

    pDict->release();
}

TEST_F(CCDictionaryTest, ValueForKeyIsNeverNull) {
    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCInteger::create(3), "n");
    pDict->setObject(CCString::create("t"), "s");
    EXPECT_STREQ(pDict->valueForKey("n")->getCString(), "");
    EXPECT_STREQ(pDict->valueForKey("missing")->getCString(), "");
    EXPECT_STREQ(pDict->valueForKey("s")->getCString(), "t");
}

TEST_F(CCDictionaryTest, RemovalsReleaseAndEmptiedDictionaryHasNoKeys) {
    CCDictionary* pDict = CCDictionary::create();
    CCString* pValue = CCString::create("v");
    pDict->setObject(pValue, "a");
    pDict->setObject(pValue, "b");
    pDict->setObject(pValue, "c");
    EXPECT_EQ(pValue->retainCount(), 4u);
    pDict->removeObjectForKey("a");
    EXPECT_EQ(pValue->retainCount(), 3u);
    pDict->removeObjectsForKeys(CCArray::create(CCString::create("b"), CCString::create("zz"), nullptr));
    EXPECT_EQ(pDict->count(), 1u);
    pDict->removeObjectsForKeys(nullptr);
    pDict->removeAllObjects();
    EXPECT_EQ(pValue->retainCount(), 1u);
    EXPECT_EQ(pDict->count(), 0u);
    EXPECT_EQ(pDict->allKeys(), nullptr);
}

TEST_F(CCDictionaryTest, IntegerKeysComeBackAsIntegers) {
    CCDictionary* pDict = CCDictionary::create();
    pDict->setObject(CCString::create("x"), -4);
    pDict->setObject(CCString::create("y"), 9);
    CCArray* pKeys = pDict->allKeys();
    ASSERT_EQ(pKeys->count(), 2u);
    EXPECT_EQ(static_cast<CCInteger*>(pKeys->objectAtIndex(0))->getValue(), -4);
    EXPECT_EQ(static_cast<CCInteger*>(pKeys->objectAtIndex(1))->getValue(), 9);
    pDict->removeObjectForKey(-4);
    EXPECT_EQ(pDict->objectForKey(-4), nullptr);
    EXPECT_NE(pDict->objectForKey(9), nullptr);
}

TEST_F(CCDictionaryTest, LongKeysKeepTheirLast256Characters) {
    CCDictionary* pDict = CCDictionary::create();
    const std::string key256(256, 'k');
    const std::string key257 = "X" + std::string(256, 'q');
    pDict->setObject(CCString::create("a"), key256);
    EXPECT_NE(pDict->objectForKey(key256), nullptr);
    pDict->setObject(CCString::create("b"), key257);
    EXPECT_EQ(pDict->objectForKey(key257), nullptr);
    EXPECT_NE(pDict->objectForKey(std::string(256, 'q')), nullptr);
    EXPECT_EQ(textKeys(pDict).back(), std::string(256, 'q'));
}

TEST_F(CCDictionaryTest, CopyHoldsCopiesInTheSameOrder) {
    CCDictionary* pDict = CCDictionary::create();
    CCString* pValue = CCString::create("one");
    pDict->setObject(pValue, "z");
    pDict->setObject(CCString::create("two"), "y");
    CCDictionary* pCopy = static_cast<CCDictionary*>(pDict->copy());
    EXPECT_EQ(pCopy->retainCount(), 1u);
    EXPECT_EQ(textKeys(pCopy), (std::vector<std::string>{"z", "y"}));
    EXPECT_NE(pCopy->objectForKey("z"), pValue);
    EXPECT_TRUE(pCopy->objectForKey("z")->isEqual(pValue));
    pCopy->release();
}
