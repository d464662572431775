#pragma once

#include <string>

#include "LayoutOwner.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "CCBReader/CCNodeLoader.h"
#include "base_nodes/CCNode.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The chapter boss's avatar with a line of speech that pops out over the task page before the
// boss task. Its listener hears "enter" (the avatar's entrance), "pop_out" (the pop-out finished)
// and "exit" (an exit finished), each as a CCString.
class TaskChapterBoss : public LayoutOwner<TaskChapterBoss, engine::CCNode>,
                        public engine::extension::CCBAnimationManagerDelegate {
public:
    static TaskChapterBoss* create();
    ~TaskChapterBoss() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }
    void completedAnimationSequenceNamed(const char* name) override;

    // Takes the animation manager the scene reader left in the user object.
    void bindAnimationManager();
    // The avatar's picture, the first line of a talk (a group below 1 picks one at random) and the
    // listener of the events.
    void setConversation(const std::string& image, int group, engine::CCObject* target, engine::SEL_CallFuncO selector);
    void popOut();
    void popText();

    engine::CCLabelTTF* getText() const { return m_pText; }

private:
    TaskChapterBoss();
    void onAvatarEnter(engine::CCNode* sender);
    void onAvatarExit(engine::CCNode*) {}
    void tell(const char* event);

    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCNode* m_pTextNode = nullptr;
    engine::CCLabelTTF* m_pText = nullptr;
    engine::CCSprite* m_pBossTips = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    CCAsynImageLoader m_imageLoader;
    engine::CCObject* m_pListener = nullptr;
    engine::SEL_CallFuncO m_pfnListener = nullptr;
};

// Scene-file class "TaskChapterBoss".
class TaskChapterBossLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(TaskChapterBossLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return TaskChapterBoss::create();
    }
};
