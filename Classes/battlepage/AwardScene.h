#pragma once

#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "CCBReader/CCBSelectorResolver.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

namespace engine {
class CCScene;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The scene "awardscene": a card-like presentation of one reward, the scene's first parameter
// (a TaskModel::AwardData); a touch after its opening animation closes it (1178).
class AwardScene : public engine::CCLayer,
                   public engine::extension::CCBAnimationManagerDelegate,
                   public engine::extension::CCBSelectorResolver {
public:
    static constexpr int kAwardMusic = 21;
    static constexpr int kBoxStars = 4;

    static const char* layoutFile() { return "ui_ccb/task_award.ccbi"; }
    static AwardScene* create();
    static engine::CCScene* scene();
    ~AwardScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject*, const char*) override { return nullptr; }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* target, const char* name) override;
    engine::extension::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject*, const char*) override {
        return nullptr;
    }

    engine::CCNode* getRoot() const { return m_pRoot; }
    bool isTouchOn() const { return m_touchOn; }

private:
    AwardScene() = default;

    void fill();
    void playAwardMusic(engine::CCNode* sender);

    engine::CCNode* m_pRoot = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    bool m_touchOn = false;
};
