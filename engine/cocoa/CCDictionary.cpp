#include "cocoa/CCDictionary.h"

#include <cstring>

#include "cocoa/CCDataVisitor.h"
#include "cocoa/CCInteger.h"
#include "platform/CCFileUtils.h"
#include "platform/CCLog.h"

namespace engine {

CCDictElement::CCDictElement(const char* pszKey, CCObject* pObject) : m_iKey(0), m_pObject(pObject) {
    size_t len = strlen(pszKey);
    if (len > MAX_KEY_LEN) {
        pszKey += len - MAX_KEY_LEN;
        len = MAX_KEY_LEN;
    }
    memcpy(m_szKey, pszKey, len);
    m_szKey[len] = '\0';
    memset(&hh, 0, sizeof(hh));
}

CCDictElement::CCDictElement(int iKey, CCObject* pObject) : m_iKey(iKey), m_pObject(pObject) {
    m_szKey[0] = '\0';
    memset(&hh, 0, sizeof(hh));
}

CCDictionary::CCDictionary() : m_pElements(nullptr), m_eDictType(kCCDictUnknown) {}

CCDictionary::~CCDictionary() { removeAllObjects(); }

CCDictionary* CCDictionary::create() {
    CCDictionary* pRet = new CCDictionary();
    pRet->autorelease();
    return pRet;
}

CCDictionary* CCDictionary::createWithContentsOfFileThreadSafe(const char* pFileName) {
    return CCFileUtils::sharedFileUtils()->createCCDictionaryWithContentsOfFile(pFileName);
}

CCDictionary* CCDictionary::createWithContentsOfFile(const char* pFileName) {
    CCDictionary* pRet = createWithContentsOfFileThreadSafe(pFileName);
    if (pRet) {
        pRet->autorelease();
    }
    return pRet;
}

bool CCDictionary::writeToFile(const char* fullPath) {
    return CCFileUtils::sharedFileUtils()->writeToFile(this, fullPath);
}

unsigned int CCDictionary::count() const { return HASH_COUNT(m_pElements); }

CCArray* CCDictionary::allKeys() {
    unsigned int iKeyCount = count();
    if (iKeyCount == 0 || m_eDictType == kCCDictUnknown) {
        return nullptr;
    }
    CCArray* pArray = CCArray::createWithCapacity(iKeyCount);
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(this, pElement) {
        CCObject* pKey = m_eDictType == kCCDictStr ? static_cast<CCObject*>(new CCString(pElement->m_szKey))
                                                   : static_cast<CCObject*>(new CCInteger(pElement->m_iKey));
        pArray->addObject(pKey);
        pKey->release();
    }
    return pArray;
}

CCObject* CCDictionary::objectForKey(const std::string& key) {
    if (m_eDictType == kCCDictUnknown || !m_pElements) {
        return nullptr;
    }
    CCDictElement* pElement = nullptr;
    HASH_FIND(hh, m_pElements, key.c_str(), static_cast<unsigned>(key.length()), pElement);
    return pElement ? pElement->m_pObject : nullptr;
}

CCObject* CCDictionary::objectForKey(int key) {
    if (m_eDictType == kCCDictUnknown || !m_pElements) {
        return nullptr;
    }
    CCDictElement* pElement = nullptr;
    HASH_FIND_INT(m_pElements, &key, pElement);
    return pElement ? pElement->m_pObject : nullptr;
}

const CCString* CCDictionary::valueForKey(const std::string& key) {
    CCString* pStr = dynamic_cast<CCString*>(objectForKey(key));
    return pStr ? pStr : CCString::create("");
}

void CCDictionary::setObject(CCObject* pObject, const std::string& key) {
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictStr;
    }
    CCDictElement* pElement = nullptr;
    HASH_FIND(hh, m_pElements, key.c_str(), static_cast<unsigned>(key.length()), pElement);
    if (!pElement) {
        setObjectUnSafe(pObject, key);
    } else if (pElement->m_pObject != pObject) {
        CCObject* pOld = pElement->m_pObject;
        pOld->retain();
        removeObjectForElement(pElement);
        setObjectUnSafe(pObject, key);
        pOld->release();
    }
}

void CCDictionary::setObject(CCObject* pObject, int key) {
    if (m_eDictType == kCCDictUnknown) {
        m_eDictType = kCCDictInt;
    }
    CCDictElement* pElement = nullptr;
    HASH_FIND_INT(m_pElements, &key, pElement);
    if (!pElement) {
        setObjectUnSafe(pObject, key);
    } else if (pElement->m_pObject != pObject) {
        CCObject* pOld = pElement->m_pObject;
        pOld->retain();
        removeObjectForElement(pElement);
        setObjectUnSafe(pObject, key);
        pOld->release();
    }
}

void CCDictionary::removeObjectForKey(const std::string& key) {
    if (m_eDictType == kCCDictUnknown) {
        return;
    }
    CCDictElement* pElement = nullptr;
    HASH_FIND(hh, m_pElements, key.c_str(), static_cast<unsigned>(key.length()), pElement);
    removeObjectForElement(pElement);
}

void CCDictionary::removeObjectForKey(int key) {
    if (m_eDictType == kCCDictUnknown) {
        return;
    }
    CCDictElement* pElement = nullptr;
    HASH_FIND_INT(m_pElements, &key, pElement);
    removeObjectForElement(pElement);
}

void CCDictionary::removeObjectsForKeys(CCArray* pKeyArray) {
    CCObject* pObj = nullptr;
    CCARRAY_FOREACH(pKeyArray, pObj) { removeObjectForKey(static_cast<CCString*>(pObj)->m_sString); }
}

void CCDictionary::removeAllObjects() {
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(this, pElement) {
        HASH_DEL(m_pElements, pElement);
        pElement->m_pObject->release();
        delete pElement;
    }
}

void CCDictionary::setObjectUnSafe(CCObject* pObject, const std::string& key) {
    pObject->retain();
    CCDictElement* pElement = new CCDictElement(key.c_str(), pObject);
    HASH_ADD_KEYPTR(hh, m_pElements, pElement->m_szKey, static_cast<unsigned>(strlen(pElement->m_szKey)), pElement);
}

void CCDictionary::setObjectUnSafe(CCObject* pObject, int key) {
    pObject->retain();
    CCDictElement* pElement = new CCDictElement(key, pObject);
    HASH_ADD_INT(m_pElements, m_iKey, pElement);
}

void CCDictionary::removeObjectForElement(CCDictElement* pElement) {
    if (!pElement) {
        return;
    }
    HASH_DEL(m_pElements, pElement);
    pElement->m_pObject->release();
    delete pElement;
}

CCObject* CCDictionary::copyWithZone(CCZone*) {
    CCDictionary* pNewDict = new CCDictionary();
    CCDictElement* pElement = nullptr;
    CCDICT_FOREACH(this, pElement) {
        CCObject* pCopy = pElement->m_pObject->copy();
        if (!pCopy) {
            CCLogWarning("CCDictionary: a value that cannot be copied was left out of the copy");
            continue;
        }
        if (m_eDictType == kCCDictInt) {
            pNewDict->setObject(pCopy, pElement->m_iKey);
        } else {
            pNewDict->setObject(pCopy, pElement->m_szKey);
        }
        pCopy->release();
    }
    return pNewDict;
}

void CCDictionary::acceptVisitor(CCDataVisitor& visitor) { visitor.visit(this); }

}  // namespace engine
