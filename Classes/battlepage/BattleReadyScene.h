#pragma once

#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

namespace engine {
class CCScene;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The scene "battlereadyscene": a short versus animation of the two sides' leading heroes that
// hands over to the battle scene when it ends (1123).
class BattleReadyScene : public engine::CCLayer,
                         public engine::extension::CCBAnimationManagerDelegate,
                         public engine::extension::CCBMemberVariableAssigner {
public:
    static constexpr int kBattleMusic = 5;

    static const char* layoutFile() { return "ui_ccb/battle_ready.ccbi"; }
    static BattleReadyScene* create();
    static engine::CCScene* scene();
    ~BattleReadyScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBMemberVariable(engine::CCObject*, const char*, engine::CCNode*) override { return false; }

    engine::CCNode* getRoot() const { return m_pRoot; }

private:
    BattleReadyScene() = default;

    engine::CCNode* m_pRoot = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
};
