#pragma once

#include "BasePage.h"
#include "CCBReader/CCBAnimationManagerDelegate.h"

namespace engine {
class CCDictionary;
class CCScene;
class CCSprite;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The short scene that celebrates a finished book compound: the glow disk pulses, the stars
// twinkle each at its own pace, the compound sound plays, and when the file's timeline "start"
// ends the award scene follows for the new book (the scene's first parameter, an award
// dictionary), once the wait page has loaded its pictures.
class CompoundBookAnimation : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static engine::CCScene* scene();
    // Null when the file cannot be read or the scene has no award dictionary.
    static CompoundBookAnimation* create() { return BasePage::create<CompoundBookAnimation>(); }
    ~CompoundBookAnimation() override;

    // A twinkle's delay in [0, 0.999] s and fade length in [1, 1.999] s from two draws.
    static float twinkleDelay(int draw);
    static float twinkleFade(int draw);

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char* name) override;

    engine::CCDictionary* getAward() const { return m_pAward; }

private:
    friend class ListPageSupport;
    CompoundBookAnimation();

    // The layout is read with its animation manager, whose timeline "start" leads on.
    engine::CCNode* readLayout(const char* layout) override;
    // Keeps the scene's award; false without the animation manager or the award.
    bool onLoaded() override;

    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    engine::CCSprite* m_pBackLightDisk = nullptr;
    engine::CCNode* m_pRandomStarsNode = nullptr;
    engine::CCDictionary* m_pAward = nullptr;
};
