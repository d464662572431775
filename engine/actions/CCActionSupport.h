#ifndef ENGINE_ACTIONS_CCACTIONSUPPORT_H
#define ENGINE_ACTIONS_CCACTIONSUPPORT_H

#include <cstdarg>

#include "actions/ExtraAction.h"
#include "cocoa/CCObject.h"

namespace engine {

// The object an action's copyWithZone fills: the one the zone carries, or a new T
// (reference count 1) wrapped in a zone of its own that lives as long as this helper.
template <class T>
class CCActionCopy {
public:
    explicit CCActionCopy(CCZone* zone) : m_pZone(zone), m_pOwnZone(nullptr) {
        if (zone && zone->m_pCopyObject) {
            m_pObject = static_cast<T*>(zone->m_pCopyObject);
        } else {
            m_pObject = new T();
            m_pOwnZone = new CCZone(m_pObject);
            m_pZone = m_pOwnZone;
        }
    }
    ~CCActionCopy() { delete m_pOwnZone; }
    CCActionCopy(const CCActionCopy&) = delete;
    CCActionCopy& operator=(const CCActionCopy&) = delete;

    CCZone* zone() const { return m_pZone; }
    T* object() const { return m_pObject; }
    T* operator->() const { return m_pObject; }

private:
    CCZone* m_pZone;
    CCZone* m_pOwnZone;
    T* m_pObject;
};

// A copy of an inner action, owned by the current autorelease pool.
template <class T>
T* copyAutoreleased(T* action) {
    return static_cast<T*>(action->copy()->autorelease());
}

// Stores a retained object: the new one is retained before the old one is released.
template <class T>
void assignRetained(T*& field, T* value) {
    CC_SAFE_RETAIN(value);
    CC_SAFE_RELEASE(field);
    field = value;
}

// Folds a NULL-ended list of actions from the left into pairs made by
// T::createWithTwoActions; a single action is paired with an ExtraAction.
// NULL when the first action is NULL.
template <class T>
T* foldActionList(CCFiniteTimeAction* first, va_list args) {
    if (!first) {
        return nullptr;
    }
    CCFiniteTimeAction* next = va_arg(args, CCFiniteTimeAction*);
    if (!next) {
        return T::createWithTwoActions(first, ExtraAction::create());
    }
    T* folded = T::createWithTwoActions(first, next);
    while ((next = va_arg(args, CCFiniteTimeAction*)) != nullptr) {
        folded = T::createWithTwoActions(folded, next);
    }
    return folded;
}

}  // namespace engine

#endif
