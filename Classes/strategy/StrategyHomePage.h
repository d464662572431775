#pragma once

#include "layers_scenes_transitions_nodes/CCLayer.h"
#include "tools/CCAsynImageLoader.h"

namespace engine {
class CCScene;
class CCSprite;
}  // namespace engine

// The strategy guide's introduction: one picture; a tap goes back to the guide's index.
class StrategyHomePage : public engine::CCLayer {
public:
    static StrategyHomePage* create();
    static engine::CCScene* scene();
    ~StrategyHomePage() override;

    bool init() override;
    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    engine::CCSprite* getPicture() const { return m_pPicture; }

private:
    friend class ListPageSupport;
    StrategyHomePage() = default;

    engine::CCSprite* m_pPicture = nullptr;
    CCAsynImageLoader m_imageLoader;
};
