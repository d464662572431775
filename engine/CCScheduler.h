#ifndef ENGINE_CCSCHEDULER_H
#define ENGINE_CCSCHEDULER_H

#include <climits>

#include "CCTimer.h"
#include "cocoa/CCObject.h"

namespace engine {

// Priority of the action manager's update: before everything else.
const int kCCPrioritySystem = INT_MIN;

struct _listEntry;
struct _hashSelectorEntry;
struct _hashUpdateEntry;

// Runs per-frame updates and selector timers once per frame.
class CCScheduler : public CCObject {
public:
    CCScheduler();
    CCScheduler(const CCScheduler&) = delete;
    CCScheduler& operator=(const CCScheduler&) = delete;
    virtual ~CCScheduler();

    float getTimeScale() const { return m_fTimeScale; }
    void setTimeScale(float fTimeScale) { m_fTimeScale = fTimeScale; }

    virtual void update(float dt);

    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, unsigned int repeat,
                          float delay, bool bPaused);
    void scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused);
    void scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused);

    void unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget);
    void unscheduleUpdateForTarget(const CCObject* pTarget);
    void unscheduleAllForTarget(CCObject* pTarget);
    void unscheduleAll();
    void unscheduleAllWithMinPriority(int nMinPriority);

    void pauseTarget(CCObject* pTarget);
    void resumeTarget(CCObject* pTarget);

private:
    void removeHashElement(_hashSelectorEntry* pElement);
    void removeUpdateFromHash(_listEntry* entry);
    void priorityIn(_listEntry** ppList, CCObject* pTarget, int nPriority, bool bPaused);
    void appendIn(_listEntry** ppList, CCObject* pTarget, bool bPaused);
    void addUpdateHashElement(_listEntry** ppList, _listEntry* pEntry, CCObject* pTarget);
    void updateList(_listEntry* pList, float dt);
    void runTimersOf(_hashSelectorEntry* pElement, float dt);
    void unscheduleMarkedIn(_listEntry* pList);
    void unscheduleUpdatesIn(_listEntry* pList, int nMinPriority);

    float m_fTimeScale;
    _listEntry* m_pUpdatesNegList;
    _listEntry* m_pUpdates0List;
    _listEntry* m_pUpdatesPosList;
    _hashUpdateEntry* m_pHashForUpdates;
    _hashSelectorEntry* m_pHashForTimers;
    _hashSelectorEntry* m_pCurrentTarget;
    bool m_bCurrentTargetSalvaged;
    bool m_bUpdateHashLocked;
};

}  // namespace engine

#endif
