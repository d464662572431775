#pragma once

#include "BasePage.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"

namespace engine {
class CCScene;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The scene "battlereadyscene": a short versus animation of the two sides' leading heroes that
// hands over to the battle scene when it ends (1123). A copy's fight pushes it (1133) where other
// battles push the battle scene.
class BattleReadyScene : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static constexpr int kBattleMusic = 5;

    static const char* layoutFile() { return "ui_ccb/battle_ready.ccbi"; }
    static BattleReadyScene* create() { return BasePage::create<BattleReadyScene>(); }
    static engine::CCScene* scene();
    ~BattleReadyScene() override;

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

private:
    friend class ListPageSupport;
    BattleReadyScene();

    // The layout is read with its animation manager, which runs the versus animation.
    engine::CCNode* readLayout(const char* layout) override;
    // Each side's panel shows its leading hero and its name.
    bool onLoaded() override;
    int rootZOrder() const override { return 1; }

    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
};
