#ifndef ENGINE_COCOA_CCSET_H
#define ENGINE_COCOA_CCSET_H

#include <set>

#include "cocoa/CCObject.h"

namespace engine {

typedef std::set<CCObject*>::iterator CCSetIterator;

// Unordered collection of retained objects, walked in address order.
class CCSet : public CCObject {
public:
    CCSet();
    CCSet(const CCSet& rSetObject);
    CCSet& operator=(const CCSet&) = delete;
    virtual ~CCSet();

    CCSet* copy();
    CCSet* mutableCopy();
    int count() const;
    void addObject(CCObject* pObject);
    void removeObject(CCObject* pObject);
    void removeAllObjects();
    bool containsObject(CCObject* pObject) const;
    CCSetIterator begin();
    CCSetIterator end();

    virtual void acceptVisitor(CCDataVisitor& visitor);

private:
    std::set<CCObject*>* m_pSet;
};

}  // namespace engine

#endif
