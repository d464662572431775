#ifndef ENGINE_COCOA_CCDICTIONARY_H
#define ENGINE_COCOA_CCDICTIONARY_H

#include <string>

#include <uthash.h>

#include "cocoa/CCArray.h"
#include "cocoa/CCString.h"

namespace engine {

// Longest text key kept whole.
const int MAX_KEY_LEN = 256;

// One entry of a dictionary; text or integer keyed.
class CCDictElement {
public:
    CCDictElement(const char* pszKey, CCObject* pObject);
    CCDictElement(int iKey, CCObject* pObject);
    CCDictElement(const CCDictElement&) = delete;
    CCDictElement& operator=(const CCDictElement&) = delete;

    const char* getStrKey() const { return m_szKey; }
    int getIntKey() const { return m_iKey; }
    CCObject* getObject() const { return m_pObject; }

private:
    char m_szKey[MAX_KEY_LEN + 1];
    int m_iKey;
    CCObject* m_pObject;

public:
    UT_hash_handle hh;

    friend class CCDictionary;
};

// Walks the entries in insertion order; the current entry may be removed.
#define CCDICT_FOREACH(__dict__, __el__)                     \
    engine::CCDictElement* pTmp##__dict__##__el__ = nullptr; \
    HASH_ITER(hh, engine::ccDictElementsOf(__dict__), __el__, pTmp##__dict__##__el__)

class CCDictionary : public CCObject {
public:
    enum CCDictType {
        kCCDictUnknown = 0,
        kCCDictStr,
        kCCDictInt,
    };

    CCDictionary();
    CCDictionary(const CCDictionary&) = delete;
    CCDictionary& operator=(const CCDictionary&) = delete;
    virtual ~CCDictionary();

    static CCDictionary* create();
    static CCDictionary* createWithContentsOfFile(const char* pFileName);
    // Owned by the caller (not autoreleased), so it may be called off the main thread.
    static CCDictionary* createWithContentsOfFileThreadSafe(const char* pFileName);
    bool writeToFile(const char* fullPath);

    unsigned int count() const;
    CCArray* allKeys();

    CCObject* objectForKey(const std::string& key);
    CCObject* objectForKey(int key);
    const CCString* valueForKey(const std::string& key);

    void setObject(CCObject* pObject, const std::string& key);
    void setObject(CCObject* pObject, int key);

    void removeObjectForKey(const std::string& key);
    void removeObjectForKey(int key);
    void removeObjectsForKeys(CCArray* pKeyArray);
    void removeAllObjects();

    virtual CCObject* copyWithZone(CCZone* pZone);
    virtual void acceptVisitor(CCDataVisitor& visitor);

    CCDictElement* m_pElements;

private:
    void setObjectUnSafe(CCObject* pObject, const std::string& key);
    void setObjectUnSafe(CCObject* pObject, int key);
    void removeObjectForElement(CCDictElement* pElement);

    CCDictType m_eDictType;
};

inline CCDictElement* ccDictElementsOf(const CCDictionary* pDict) { return pDict ? pDict->m_pElements : nullptr; }

}  // namespace engine

#endif
