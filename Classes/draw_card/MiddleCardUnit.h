#pragma once

#include "LayoutOwner.h"
#include "CCBReader/CCNodeLoader.h"
#include "base_nodes/CCNode.h"

class CCAsynImageLoader;
struct CardCfg;
namespace engine {
class CCLabelTTF;
class CCSprite;
}  // namespace engine

// A middle-size card of the card-draw preview: its frame of the card's star, its picture, name and
// stars (children 1 to 5 of the star node).
class MiddleCardUnit : public LayoutOwner<MiddleCardUnit, engine::CCNode> {
public:
    static MiddleCardUnit* create();

    // A knight's or an equipment card's row; nothing for null.
    void setCard(const CardCfg* row, CCAsynImageLoader* loader);

    engine::CCLabelTTF* getName() const { return m_pName; }
    engine::CCNode* getStars() const { return m_pStarsNode; }

private:
    MiddleCardUnit();

    engine::CCSprite* m_pAvatarBg = nullptr;
    engine::CCSprite* m_pAvatar = nullptr;
    engine::CCLabelTTF* m_pName = nullptr;
    engine::CCNode* m_pStarsNode = nullptr;
};

// Scene-file class "MiddleCardUnit".
class MiddleCardUnitLoader : public engine::extension::CCNodeLoader {
public:
    CCB_LOADER_FACTORY(MiddleCardUnitLoader)

protected:
    engine::CCNode* createCCNode(engine::CCNode*, engine::extension::CCBReader*) override {
        return MiddleCardUnit::create();
    }
};
