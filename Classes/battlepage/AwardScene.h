#pragma once

#include "BasePage.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"

namespace engine {
class CCScene;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The scene "awardscene": a card-like presentation of one reward, the scene's first parameter
// (a TaskModel::AwardData); a touch after its opening animation closes it (1178).
class AwardScene : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static constexpr int kAwardMusic = 21;
    static constexpr int kBoxStars = 4;

    static const char* layoutFile() { return "ui_ccb/task_award.ccbi"; }
    static AwardScene* create() { return BasePage::create<AwardScene>(); }
    static engine::CCScene* scene();
    ~AwardScene() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;

    bool isTouchOn() const { return m_touchOn; }

private:
    friend class ListPageSupport;
    AwardScene();

    // The layout is read with its animation manager, which runs the presentation.
    engine::CCNode* readLayout(const char* layout) override;
    // Fills the presentation from the scene's award and starts its sequence.
    bool onLoaded() override;
    void playAwardMusic(engine::CCNode* sender);

    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    bool m_touchOn = false;
};
