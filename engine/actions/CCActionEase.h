#ifndef ENGINE_ACTIONS_CCACTIONEASE_H
#define ENGINE_ACTIONS_CCACTIONEASE_H

#include "actions/CCActionInterval.h"
#include "actions/CCActionSupport.h"

namespace engine {

// Wraps an interval action and feeds it a reshaped time; the plain ease feeds t as it is.
class CCActionEase : public CCActionInterval {
public:
    CCActionEase();
    ~CCActionEase() override;

    static CCActionEase* create(CCActionInterval* action);
    bool initWithAction(CCActionInterval* action);

    virtual CCActionInterval* getInnerAction();

    CCObject* copyWithZone(CCZone* zone) override;
    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override;
    CCActionInterval* reverse() override;

protected:
    // A new autoreleased E around the given inner action.
    template <class E, class... Args>
    static E* createAround(CCActionInterval* action, Args... args) {
        E* ease = new E();
        ease->initWithAction(action, args...);
        ease->autorelease();
        return ease;
    }

    // An E around a copy of the inner action; the tag is not copied.
    template <class E, class... Args>
    CCObject* copyAround(CCZone* zone, Args... args) {
        CCActionCopy<E> copy(zone);
        copy->initWithAction(copyAutoreleased(m_pInner), args...);
        return copy.object();
    }

    // An E around the inner action's reverse; NULL when it has none.
    template <class E, class... Args>
    CCActionInterval* reverseAround(Args... args) {
        CCActionInterval* inner = m_pInner->reverse();
        return inner ? createAround<E>(inner, args...) : nullptr;
    }

    CCActionInterval* m_pInner;
};

}  // namespace engine

#endif
