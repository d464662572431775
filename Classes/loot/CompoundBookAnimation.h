#pragma once

#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "CCBReader/CCBMemberVariableAssigner.h"
#include "layers_scenes_transitions_nodes/CCLayer.h"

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
class CompoundBookAnimation : public engine::CCLayer,
                              public engine::extension::CCBAnimationManagerDelegate,
                              public engine::extension::CCBMemberVariableAssigner {
public:
    static engine::CCScene* scene();
    // Null when the file cannot be read or the scene has no award dictionary.
    static CompoundBookAnimation* create();
    ~CompoundBookAnimation() override;

    // A twinkle's delay in [0, 0.999] s and fade length in [1, 1.999] s from two draws.
    static float twinkleDelay(int draw);
    static float twinkleFade(int draw);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::CCObject* target, const char* memberName, engine::CCNode* node) override;
    void completedAnimationSequenceNamed(const char* name) override;

    engine::CCDictionary* getAward() const { return m_pAward; }

private:
    CompoundBookAnimation() = default;

    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    engine::CCSprite* m_pBackLightDisk = nullptr;
    engine::CCNode* m_pRandomStarsNode = nullptr;
    engine::CCDictionary* m_pAward = nullptr;
};
