#include "CCScheduler.h"

#include <cassert>
#include <cstdlib>

#include <uthash.h>
#include <utlist.h>

#include "support/data_support/ccCArray.h"

namespace engine {

// One target scheduled for per-frame updates.
struct _listEntry {
    _listEntry* prev;
    _listEntry* next;
    CCObject* target;
    int priority;
    bool paused;
    bool markedForDeletion;
};

struct _hashUpdateEntry {
    _listEntry** list;
    _listEntry* entry;
    CCObject* target;
    UT_hash_handle hh;
};

// The selector timers of one target.
struct _hashSelectorEntry {
    ccArray* timers;
    CCObject* target;
    int timerIndex;
    CCTimer* currentTimer;
    bool currentTimerSalvaged;
    bool paused;
    UT_hash_handle hh;
};

CCScheduler::CCScheduler()
    : m_fTimeScale(1.0f),
      m_pUpdatesNegList(nullptr),
      m_pUpdates0List(nullptr),
      m_pUpdatesPosList(nullptr),
      m_pHashForUpdates(nullptr),
      m_pHashForTimers(nullptr),
      m_pCurrentTarget(nullptr),
      m_bCurrentTargetSalvaged(false),
      m_bUpdateHashLocked(false) {}

CCScheduler::~CCScheduler() { unscheduleAll(); }

void CCScheduler::removeHashElement(_hashSelectorEntry* pElement) {
    ccArrayFree(pElement->timers);
    CCObject* pTarget = pElement->target;
    HASH_DEL(m_pHashForTimers, pElement);
    free(pElement);
    pTarget->release();
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, bool bPaused) {
    scheduleSelector(pfnSelector, pTarget, fInterval, kCCRepeatForever, 0.0f, bPaused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget, float fInterval, unsigned int repeat,
                                   float delay, bool bPaused) {
    _hashSelectorEntry* pElement = nullptr;
    HASH_FIND_PTR(m_pHashForTimers, &pTarget, pElement);
    if (!pElement) {
        pElement = static_cast<_hashSelectorEntry*>(calloc(1, sizeof(_hashSelectorEntry)));
        pElement->target = pTarget;
        pTarget->retain();
        HASH_ADD_PTR(m_pHashForTimers, target, pElement);
        pElement->paused = bPaused;
    }

    if (!pElement->timers) {
        pElement->timers = ccArrayNew(10);
    } else {
        for (unsigned int i = 0; i < pElement->timers->num; ++i) {
            CCTimer* pTimer = static_cast<CCTimer*>(pElement->timers->arr[i]);
            if (pTimer->getSelector() == pfnSelector) {
                pTimer->setInterval(fInterval);
                return;
            }
        }
        ccArrayEnsureExtraCapacity(pElement->timers, 1);
    }

    CCTimer* pTimer = new CCTimer();
    pTimer->initWithTarget(this, pTarget, pfnSelector, fInterval, repeat, delay);
    ccArrayAppendObject(pElement->timers, pTimer);
    pTimer->release();
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE pfnSelector, CCObject* pTarget) {
    if (!pTarget || !pfnSelector) {
        return;
    }
    _hashSelectorEntry* pElement = nullptr;
    HASH_FIND_PTR(m_pHashForTimers, &pTarget, pElement);
    if (!pElement || !pElement->timers) {
        return;
    }
    for (unsigned int i = 0; i < pElement->timers->num; ++i) {
        CCTimer* pTimer = static_cast<CCTimer*>(pElement->timers->arr[i]);
        if (pTimer->getSelector() != pfnSelector) {
            continue;
        }
        if (pTimer == pElement->currentTimer && !pElement->currentTimerSalvaged) {
            pElement->currentTimer->retain();
            pElement->currentTimerSalvaged = true;
        }
        ccArrayRemoveObjectAtIndex(pElement->timers, i, true);
        if (pElement->timerIndex >= static_cast<int>(i)) {
            pElement->timerIndex--;
        }
        if (pElement->timers->num == 0) {
            if (m_pCurrentTarget == pElement) {
                m_bCurrentTargetSalvaged = true;
            } else {
                removeHashElement(pElement);
            }
        }
        return;
    }
}

void CCScheduler::addUpdateHashElement(_listEntry** ppList, _listEntry* pEntry, CCObject* pTarget) {
    _hashUpdateEntry* pHashElement = static_cast<_hashUpdateEntry*>(calloc(1, sizeof(_hashUpdateEntry)));
    pHashElement->target = pTarget;
    pTarget->retain();
    pHashElement->list = ppList;
    pHashElement->entry = pEntry;
    HASH_ADD_PTR(m_pHashForUpdates, target, pHashElement);
}

void CCScheduler::priorityIn(_listEntry** ppList, CCObject* pTarget, int nPriority, bool bPaused) {
    _listEntry* pListElement = static_cast<_listEntry*>(malloc(sizeof(_listEntry)));
    pListElement->target = pTarget;
    pListElement->priority = nPriority;
    pListElement->paused = bPaused;
    pListElement->next = pListElement->prev = nullptr;
    pListElement->markedForDeletion = false;

    _listEntry* pElement = nullptr;
    DL_FOREACH(*ppList, pElement) {
        if (nPriority < pElement->priority) {
            break;
        }
    }
    if (pElement) {
        DL_PREPEND_ELEM(*ppList, pElement, pListElement);
    } else {
        DL_APPEND(*ppList, pListElement);
    }
    addUpdateHashElement(ppList, pListElement, pTarget);
}

void CCScheduler::appendIn(_listEntry** ppList, CCObject* pTarget, bool bPaused) {
    _listEntry* pListElement = static_cast<_listEntry*>(malloc(sizeof(_listEntry)));
    pListElement->target = pTarget;
    pListElement->priority = 0;
    pListElement->paused = bPaused;
    pListElement->next = pListElement->prev = nullptr;
    pListElement->markedForDeletion = false;
    DL_APPEND(*ppList, pListElement);
    addUpdateHashElement(ppList, pListElement, pTarget);
}

void CCScheduler::scheduleUpdateForTarget(CCObject* pTarget, int nPriority, bool bPaused) {
    _hashUpdateEntry* pHashElement = nullptr;
    HASH_FIND_PTR(m_pHashForUpdates, &pTarget, pHashElement);
    if (pHashElement) {
        pHashElement->entry->markedForDeletion = false;
        return;
    }
    if (nPriority == 0) {
        appendIn(&m_pUpdates0List, pTarget, bPaused);
    } else if (nPriority < 0) {
        priorityIn(&m_pUpdatesNegList, pTarget, nPriority, bPaused);
    } else {
        priorityIn(&m_pUpdatesPosList, pTarget, nPriority, bPaused);
    }
}

void CCScheduler::removeUpdateFromHash(_listEntry* entry) {
    _hashUpdateEntry* element = nullptr;
    HASH_FIND_PTR(m_pHashForUpdates, &entry->target, element);
    if (!element) {
        return;
    }
    DL_DELETE(*element->list, element->entry);
    free(element->entry);
    CCObject* pTarget = element->target;
    HASH_DEL(m_pHashForUpdates, element);
    free(element);
    pTarget->release();
}

void CCScheduler::unscheduleUpdateForTarget(const CCObject* pTarget) {
    if (!pTarget) {
        return;
    }
    _hashUpdateEntry* pElement = nullptr;
    HASH_FIND_PTR(m_pHashForUpdates, &pTarget, pElement);
    if (!pElement) {
        return;
    }
    if (m_bUpdateHashLocked) {
        pElement->entry->markedForDeletion = true;
    } else {
        removeUpdateFromHash(pElement->entry);
    }
}

void CCScheduler::unscheduleAllForTarget(CCObject* pTarget) {
    if (!pTarget) {
        return;
    }
    _hashSelectorEntry* pElement = nullptr;
    HASH_FIND_PTR(m_pHashForTimers, &pTarget, pElement);
    if (pElement) {
        if (ccArrayContainsObject(pElement->timers, pElement->currentTimer) && !pElement->currentTimerSalvaged) {
            pElement->currentTimer->retain();
            pElement->currentTimerSalvaged = true;
        }
        ccArrayRemoveAllObjects(pElement->timers);
        if (m_pCurrentTarget == pElement) {
            m_bCurrentTargetSalvaged = true;
        } else {
            removeHashElement(pElement);
        }
    }
    unscheduleUpdateForTarget(pTarget);
}

void CCScheduler::unscheduleAll() { unscheduleAllWithMinPriority(kCCPrioritySystem); }

void CCScheduler::unscheduleUpdatesIn(_listEntry* pList, int nMinPriority) {
    _listEntry* pEntry = nullptr;
    _listEntry* pTmp = nullptr;
    DL_FOREACH_SAFE(pList, pEntry, pTmp) {
        if (pEntry->priority >= nMinPriority) {
            unscheduleUpdateForTarget(pEntry->target);
        }
    }
}

void CCScheduler::unscheduleAllWithMinPriority(int nMinPriority) {
    _hashSelectorEntry* pElement = nullptr;
    _hashSelectorEntry* pNextElement = nullptr;
    for (pElement = m_pHashForTimers; pElement != nullptr;) {
        pNextElement = static_cast<_hashSelectorEntry*>(pElement->hh.next);
        unscheduleAllForTarget(pElement->target);
        pElement = pNextElement;
    }
    if (nMinPriority < 0) {
        unscheduleUpdatesIn(m_pUpdatesNegList, nMinPriority);
    }
    if (nMinPriority <= 0) {
        unscheduleUpdatesIn(m_pUpdates0List, nMinPriority);
    }
    unscheduleUpdatesIn(m_pUpdatesPosList, nMinPriority);
}

void CCScheduler::pauseTarget(CCObject* pTarget) {
    _hashSelectorEntry* pElement = nullptr;
    HASH_FIND_PTR(m_pHashForTimers, &pTarget, pElement);
    if (pElement) {
        pElement->paused = true;
    }
    _hashUpdateEntry* pElementUpdate = nullptr;
    HASH_FIND_PTR(m_pHashForUpdates, &pTarget, pElementUpdate);
    if (pElementUpdate) {
        pElementUpdate->entry->paused = true;
    }
}

void CCScheduler::resumeTarget(CCObject* pTarget) {
    _hashSelectorEntry* pElement = nullptr;
    HASH_FIND_PTR(m_pHashForTimers, &pTarget, pElement);
    if (pElement) {
        pElement->paused = false;
    }
    _hashUpdateEntry* pElementUpdate = nullptr;
    HASH_FIND_PTR(m_pHashForUpdates, &pTarget, pElementUpdate);
    if (pElementUpdate) {
        pElementUpdate->entry->paused = false;
    }
}

void CCScheduler::updateList(_listEntry* pList, float dt) {
    _listEntry* pEntry = nullptr;
    _listEntry* pTmp = nullptr;
    DL_FOREACH_SAFE(pList, pEntry, pTmp) {
        if (!pEntry->paused && !pEntry->markedForDeletion) {
            pEntry->target->update(dt);
        }
    }
}

void CCScheduler::runTimersOf(_hashSelectorEntry* pElement, float dt) {
    for (pElement->timerIndex = 0; pElement->timerIndex < static_cast<int>(pElement->timers->num);
         ++(pElement->timerIndex)) {
        pElement->currentTimer = static_cast<CCTimer*>(pElement->timers->arr[pElement->timerIndex]);
        pElement->currentTimerSalvaged = false;
        pElement->currentTimer->update(dt);
        if (pElement->currentTimerSalvaged) {
            pElement->currentTimer->release();
        }
        pElement->currentTimer = nullptr;
    }
}

void CCScheduler::unscheduleMarkedIn(_listEntry* pList) {
    _listEntry* pEntry = nullptr;
    _listEntry* pTmp = nullptr;
    DL_FOREACH_SAFE(pList, pEntry, pTmp) {
        if (pEntry->markedForDeletion) {
            removeUpdateFromHash(pEntry);
        }
    }
}

void CCScheduler::update(float dt) {
    m_bUpdateHashLocked = true;
    if (m_fTimeScale != 1.0f) {
        dt *= m_fTimeScale;
    }

    updateList(m_pUpdatesNegList, dt);
    updateList(m_pUpdates0List, dt);
    updateList(m_pUpdatesPosList, dt);

    for (_hashSelectorEntry* pElement = m_pHashForTimers; pElement != nullptr;) {
        m_pCurrentTarget = pElement;
        m_bCurrentTargetSalvaged = false;
        if (!m_pCurrentTarget->paused && m_pCurrentTarget->timers) {
            runTimersOf(m_pCurrentTarget, dt);
        }
        pElement = static_cast<_hashSelectorEntry*>(pElement->hh.next);
        if (m_bCurrentTargetSalvaged && m_pCurrentTarget->timers->num == 0) {
            removeHashElement(m_pCurrentTarget);
        }
    }

    unscheduleMarkedIn(m_pUpdatesNegList);
    unscheduleMarkedIn(m_pUpdates0List);
    unscheduleMarkedIn(m_pUpdatesPosList);

    m_bUpdateHashLocked = false;
    m_pCurrentTarget = nullptr;
}

}  // namespace engine
