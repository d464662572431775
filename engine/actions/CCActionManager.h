#ifndef ENGINE_ACTIONS_CCACTIONMANAGER_H
#define ENGINE_ACTIONS_CCACTIONMANAGER_H

#include "cocoa/CCObject.h"

namespace engine {

class CCAction;
class CCNode;
struct ActionTargetEntry;

// Holds the running actions of every target, steps them once per frame and removes
// the finished ones. Targets and actions are retained while they are held.
class CCActionManager : public CCObject {
public:
    CCActionManager();
    ~CCActionManager() override;

    void addAction(CCAction* action, CCNode* target, bool paused);
    void removeAllActionsFromTarget(CCObject* target);
    // Every action of every target, each target let go.
    void removeAllActions();
    void removeAction(CCAction* action);
    void removeActionByTag(int tag, CCObject* target);
    CCAction* getActionByTag(int tag, CCObject* target);
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);

    // The per-frame pass.
    void update(float dt) override;

protected:
    void removeActionAtIndex(unsigned int index, ActionTargetEntry* entry);
    void deleteTargetEntry(ActionTargetEntry* entry);
    void ensureActionCapacity(ActionTargetEntry* entry);

private:
    ActionTargetEntry* findEntry(CCObject* target) const;
    void salvageCurrentAction(ActionTargetEntry* entry);
    void stepEntry(ActionTargetEntry* entry, float dt);

    ActionTargetEntry* m_pTargets;
    ActionTargetEntry* m_pCurrentTarget;
    bool m_bCurrentTargetSalvaged;
};

}  // namespace engine

#endif
