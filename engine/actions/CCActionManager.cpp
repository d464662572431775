#include "actions/CCActionManager.h"

#include <cstdlib>

#include <uthash.h>

#include "actions/CCAction.h"
#include "base_nodes/CCNode.h"
#include "support/data_support/ccCArray.h"

namespace engine {

// The running actions of one target.
struct ActionTargetEntry {
    ccArray* actions;
    CCObject* target;
    unsigned int actionIndex;
    CCAction* currentAction;
    bool currentActionSalvaged;
    bool paused;
    UT_hash_handle hh;
};

CCActionManager::CCActionManager() : m_pTargets(nullptr), m_pCurrentTarget(nullptr), m_bCurrentTargetSalvaged(false) {}

CCActionManager::~CCActionManager() { removeAllActions(); }

void CCActionManager::removeAllActions() {
    for (ActionTargetEntry* entry = m_pTargets; entry != nullptr;) {
        ActionTargetEntry* next = static_cast<ActionTargetEntry*>(entry->hh.next);
        removeAllActionsFromTarget(entry->target);
        entry = next;
    }
}

ActionTargetEntry* CCActionManager::findEntry(CCObject* target) const {
    ActionTargetEntry* entry = nullptr;
    HASH_FIND_PTR(m_pTargets, &target, entry);
    return entry;
}

void CCActionManager::addAction(CCAction* action, CCNode* target, bool paused) {
    ActionTargetEntry* entry = findEntry(target);
    if (!entry) {
        entry = static_cast<ActionTargetEntry*>(calloc(1, sizeof(ActionTargetEntry)));
        entry->paused = paused;
        entry->target = target;
        target->retain();
        HASH_ADD_PTR(m_pTargets, target, entry);
    }
    ensureActionCapacity(entry);
    ccArrayAppendObject(entry->actions, action);
    action->startWithTarget(target);
}

void CCActionManager::salvageCurrentAction(ActionTargetEntry* entry) {
    if (!entry->currentActionSalvaged) {
        entry->currentAction->retain();
        entry->currentActionSalvaged = true;
    }
}

void CCActionManager::removeAllActionsFromTarget(CCObject* target) {
    if (!target) {
        return;
    }
    ActionTargetEntry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    if (entry->currentAction && ccArrayContainsObject(entry->actions, entry->currentAction)) {
        salvageCurrentAction(entry);
    }
    ccArrayRemoveAllObjects(entry->actions);
    if (m_pCurrentTarget == entry) {
        m_bCurrentTargetSalvaged = true;
    } else {
        deleteTargetEntry(entry);
    }
}

void CCActionManager::removeAction(CCAction* action) {
    if (!action) {
        return;
    }
    ActionTargetEntry* entry = findEntry(action->getOriginalTarget());
    if (!entry) {
        return;
    }
    unsigned int index = ccArrayGetIndexOfObject(entry->actions, action);
    if (index != CC_INVALID_INDEX) {
        removeActionAtIndex(index, entry);
    }
}

void CCActionManager::removeActionByTag(int tag, CCObject* target) {
    ActionTargetEntry* entry = findEntry(target);
    if (!entry) {
        return;
    }
    for (unsigned int i = 0; i < entry->actions->num; ++i) {
        CCAction* action = static_cast<CCAction*>(entry->actions->arr[i]);
        if (action->getTag() == tag && action->getOriginalTarget() == target) {
            removeActionAtIndex(i, entry);
            return;
        }
    }
}

CCAction* CCActionManager::getActionByTag(int tag, CCObject* target) {
    ActionTargetEntry* entry = findEntry(target);
    if (!entry) {
        return nullptr;
    }
    for (unsigned int i = 0; i < entry->actions->num; ++i) {
        CCAction* action = static_cast<CCAction*>(entry->actions->arr[i]);
        if (action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

void CCActionManager::pauseTarget(CCObject* target) {
    if (ActionTargetEntry* entry = findEntry(target)) {
        entry->paused = true;
    }
}

void CCActionManager::resumeTarget(CCObject* target) {
    if (ActionTargetEntry* entry = findEntry(target)) {
        entry->paused = false;
    }
}

void CCActionManager::removeActionAtIndex(unsigned int index, ActionTargetEntry* entry) {
    CCAction* action = static_cast<CCAction*>(entry->actions->arr[index]);
    if (action == entry->currentAction) {
        salvageCurrentAction(entry);
    }
    ccArrayRemoveObjectAtIndex(entry->actions, index, true);
    // The pass's index may have wrapped below 0 after an earlier removal in the same
    // step; compare signed so a second removal does not move it further back.
    if (static_cast<int>(entry->actionIndex) >= static_cast<int>(index)) {
        entry->actionIndex--;
    }
    if (entry->actions->num == 0) {
        if (m_pCurrentTarget == entry) {
            m_bCurrentTargetSalvaged = true;
        } else {
            deleteTargetEntry(entry);
        }
    }
}

void CCActionManager::deleteTargetEntry(ActionTargetEntry* entry) {
    ccArrayFree(entry->actions);
    HASH_DEL(m_pTargets, entry);
    entry->target->release();
    free(entry);
}

void CCActionManager::ensureActionCapacity(ActionTargetEntry* entry) {
    if (!entry->actions) {
        entry->actions = ccArrayNew(4);
    } else if (entry->actions->num == entry->actions->max) {
        ccArrayDoubleCapacity(entry->actions);
    }
}

void CCActionManager::stepEntry(ActionTargetEntry* entry, float dt) {
    for (entry->actionIndex = 0; entry->actionIndex < entry->actions->num; entry->actionIndex++) {
        CCAction* action = static_cast<CCAction*>(entry->actions->arr[entry->actionIndex]);
        entry->currentAction = action;
        if (!action) {
            continue;
        }
        entry->currentActionSalvaged = false;
        action->step(dt);
        if (entry->currentActionSalvaged) {
            action->release();
        } else if (action->isDone()) {
            action->stop();
            entry->currentAction = nullptr;
            // A stop that removed the action itself has left it salvaged.
            if (entry->currentActionSalvaged) {
                action->release();
            } else {
                removeAction(action);
            }
        }
        entry->currentAction = nullptr;
    }
}

void CCActionManager::update(float dt) {
    for (ActionTargetEntry* entry = m_pTargets; entry != nullptr;) {
        m_pCurrentTarget = entry;
        m_bCurrentTargetSalvaged = false;
        if (!entry->paused) {
            stepEntry(entry, dt);
        }
        ActionTargetEntry* next = static_cast<ActionTargetEntry*>(entry->hh.next);
        if (m_bCurrentTargetSalvaged && entry->actions->num == 0) {
            deleteTargetEntry(entry);
        }
        entry = next;
    }
    m_pCurrentTarget = nullptr;
}

}  // namespace engine
