#include "cocoa/CCSet.h"

#include "cocoa/CCDataVisitor.h"

namespace engine {

CCSet::CCSet() : m_pSet(new std::set<CCObject*>()) {}

CCSet::CCSet(const CCSet& rSetObject) : CCObject(), m_pSet(new std::set<CCObject*>(*rSetObject.m_pSet)) {
    for (CCObject* pObject : *m_pSet) {
        if (!pObject) {
            break;
        }
        pObject->retain();
    }
}

CCSet::~CCSet() {
    removeAllObjects();
    delete m_pSet;
}

CCSet* CCSet::copy() { return new CCSet(*this); }

CCSet* CCSet::mutableCopy() { return copy(); }

int CCSet::count() const { return static_cast<int>(m_pSet->size()); }

void CCSet::addObject(CCObject* pObject) {
    if (m_pSet->insert(pObject).second) {
        pObject->retain();
    }
}

void CCSet::removeObject(CCObject* pObject) {
    if (m_pSet->erase(pObject) > 0) {
        pObject->release();
    }
}

void CCSet::removeAllObjects() {
    std::set<CCObject*> members;
    members.swap(*m_pSet);
    for (CCObject* pObject : members) {
        if (!pObject) {
            break;
        }
        pObject->release();
    }
}

bool CCSet::containsObject(CCObject* pObject) const { return m_pSet->count(pObject) > 0; }

CCSetIterator CCSet::begin() { return m_pSet->begin(); }

CCSetIterator CCSet::end() { return m_pSet->end(); }

void CCSet::acceptVisitor(CCDataVisitor& visitor) { visitor.visit(this); }

}  // namespace engine
