#pragma once

#include "BasePage.h"
#include <string>

#include "CCBReader/CCBAnimationManagerDelegate.h"

struct HeroCfg;

namespace engine {
class CCLabelTTF;
class CCSprite;
namespace extension {
class CCBAnimationManager;
}
}  // namespace engine

// The hero the new player picked, played in by its layout's timelines after the server created the
// role: picture on its rarity background, stars, name, description, attack and defence ranges. When
// the star timeline has ended a hint blinks, and the first touch leads to the home page.
// Scene parameters: a CCInteger with the hero's configuration id, then optionally a CCBool that
// keeps the login sprite sheet loaded when the scene goes.
class SelectedHeroAnamation : public BasePage, public engine::extension::CCBAnimationManagerDelegate {
public:
    static SelectedHeroAnamation* create() { return BasePage::create<SelectedHeroAnamation>(); }
    ~SelectedHeroAnamation() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void completedAnimationSequenceNamed(const char* name) override;

    // "%d-%d" of a range scaled by (coefficient + 1000) / 1000, cut toward zero.
    static std::string rangeText(float coefficient, int low, int high);

private:
    friend class ListPageSupport;
    SelectedHeroAnamation();

    engine::CCNode* readLayout(const char* layout) override;
    bool onLoaded() override;
    int rootZOrder() const override;

    void showHero();
    void showRanges();

    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCSprite* m_pAvatarBg = nullptr;
    engine::CCNode* m_pStarNode = nullptr;
    engine::CCNode* m_pTouchAnyWhere = nullptr;
    engine::CCLabelTTF* m_pHeroName = nullptr;
    engine::CCLabelTTF* m_pHeroDesc = nullptr;
    engine::CCNode* m_pValueNode = nullptr;
    engine::extension::CCBAnimationManager* m_pAnimationManager = nullptr;
    const HeroCfg* m_pHeroCfg = nullptr;
    bool m_bKeepLoginSheet = false;
};
