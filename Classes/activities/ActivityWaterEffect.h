#pragma once

#include "CCBReader/CCBAnimationManagerDelegate.h"
#include "CCBReader/CCNodeLoader.h"
#include "base_nodes/CCNode.h"

namespace engine {
class CCString;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The watering animation of the money tree: the timelines of its own layout, played by name,
// with an optional call when one ends.
class ActivityWaterEffect : public engine::CCNode, public engine::extension::CCBAnimationManagerDelegate {
public:
    typedef void (engine::CCObject::*SEL_Finished)(engine::CCString* sequenceName);

    static ActivityWaterEffect* create();
    ~ActivityWaterEffect() override;

    void onEnter() override;
    void onExit() override;
    // Keeps the animation manager the layout reader left in the node's user object.
    void attachAnimationManager();
    void playAnimation(const char* sequence, engine::CCObject* target, SEL_Finished handler);
    void completedAnimationSequenceNamed(const char* name) override;

    engine::extension::CCBAnimationManager* getAnimationManager() const { return m_pAnimationManager; }

private:
    ActivityWaterEffect() = default;

    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    engine::CCObject* m_pTarget = nullptr;
    SEL_Finished m_pfnFinished = nullptr;
};

// Scene-file class "ActivityWaterEffect".
class ActivityWaterEffectLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(ActivityWaterEffectLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return ActivityWaterEffect::create();
    }
};
